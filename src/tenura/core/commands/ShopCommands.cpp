/*
 * Spends the local user's gold on goods, presents and game money. Each command changes the balance
 * in the local record, sends the request and broadcasts "updateUserInfo" on "game", so listeners
 * find the new balance when the event comes.
 */
#include "tenura/core/commands/ShopCommands.h"

#include "core/broadcasting/Bus.h"
#include "core/ioc/Context.h"
#include "core/utils/Wrapping.h"
#include "platform/events/Errors.h"
#include "tenura/shop/BuyConstants.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

void BuyCommand::describeClass(ClassBuilder<BuyCommand>& type) {
    type.extends<BaseNetCommand>().property("userDataManager", &BuyCommand::userDataManager);
}

void BuyCommand::execute(int32_t kind, int32_t value) {
    // kind selects the price table and value is the key within it. The lookup comes first, so a
    // value that at() rejects throws before gold is taken or a packet sent.
    const int32_t price = kind == BuyConstants::BUY_ENERGY ? BuyConstants::ENERGY_PRICES.at(value)
                                                           : BuyConstants::BUY_PRICES.at(value);
    UserData& user = userDataManager->localUser();
    // An exact balance is enough: 30 gold for a price of 30 leaves 0.
    if (user.money_real < price) {
        logDebug("not enough gold");
        return;
    }
    user.money_real -= price;
    send({kind, value});
    broadcast("game", "updateUserInfo");
}

void BuyPresentCommand::describeClass(ClassBuilder<BuyPresentCommand>& type) {
    type.extends<BaseNetCommand>().property("userDataManager", &BuyPresentCommand::userDataManager);
}

void BuyPresentCommand::execute(const UserData& receiver, const PresentData& present) {
    UserData& user = userDataManager->localUser();
    user.money_real = wrapSub(user.money_real, present.price);
    send({receiver.userId, present.presentId});
    broadcast("game", "updateUserInfo");
}

void ExchangeGoldCommand::describeClass(ClassBuilder<ExchangeGoldCommand>& type) {
    type.extends<BaseNetCommand>().property("userDataManager", &ExchangeGoldCommand::userDataManager);
}

void ExchangeGoldCommand::execute(int32_t gold) {
    UserData& user = userDataManager->localUser();
    send({gold});
    user.money_real = wrapSub(user.money_real, gold);
    // Only the gold is sent, so the game money added here is the client's own figure until the
    // next account record.
    user.money_game = wrapAdd(user.money_game, wrapMul(gold, BuyConstants::GAME_MONEY_PER_GOLD));
    broadcast("game", "updateUserInfo");
}

} // namespace zoltary
