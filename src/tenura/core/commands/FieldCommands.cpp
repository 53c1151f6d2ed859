/*
 * Sends the local player's requests about fields. Each one takes its own AppLocker wait before its
 * request goes out, and selling and upgrading also note the field's group in GameData.
 */
#include "tenura/core/commands/FieldCommands.h"

#include "core/ioc/Context.h"
#include "tenura/core/AppLocker.h"
#include "tenura/core/GameData.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/TurnCommands.h"
#include "tenura/gamefield/Field.h"

namespace zoltary {

void BuyFieldCommand::execute(bool) {
    AppLocker::instance().lock(AppLocker::WAIT_BUY_RESPONCE);
    // The state change sends a packet of its own, so it reaches the connection before the purchase
    // does.
    CommandsManager::execute<ChangeGameStateCommand>(ChangeGameStateCommand::AFTER_ACTION_STATE);
    send();
}

void SellFieldCommand::describeClass(ClassBuilder<SellFieldCommand>& type) {
    type.extends<BaseNetCommand>().property("gameData", &SellFieldCommand::gameData);
}

void SellFieldCommand::execute(const Field& field) {
    AppLocker::instance().lock(AppLocker::WAIT_SELL_RESPONCE);
    // isTenura() is false for transport fields, so their group never enters the sell list here.
    if (field.isTenura())
        gameData->addToSellList(field.group);
    send({field.index});
}

void UpgradeCommand::describeClass(ClassBuilder<UpgradeCommand>& type) {
    type.extends<BaseNetCommand>().property("gameData", &UpgradeCommand::gameData);
}

void UpgradeCommand::execute(const Field& field) {
    // Leaves before the lock is taken, since without a request there is no answer to wait for.
    if (field.level() == Field::maxLevel)
        return;
    // Noted when the request goes out, not when it is confirmed.
    gameData->upgradedInTenurasAtTurn.push_back(field.group);
    AppLocker::instance().lock(AppLocker::WAIT_UPGRADE_RESPONCE);
    send({field.index});
}

void MortgageCommand::execute(const Field& field) {
    AppLocker::instance().lock(AppLocker::WAIT_MORTGAGE_RESPONCE);
    send({field.index});
}

void RepurchaseCommand::execute(const Field& field) {
    AppLocker::instance().lock(AppLocker::WAIT_REPURCHASE_RESPONCE);
    send({field.index});
}

} // namespace zoltary
