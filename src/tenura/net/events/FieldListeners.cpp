/*
 * Applies the server's confirmations of field actions to the board and ends the local player's
 * wait for them. ConfirmationListener finds the player and the field and hands them to confirm(),
 * which each action overrides; most pass them on to fieldOperationsService, while an upgrade is
 * booked right here. A refusal arrives as an error notice instead, and that listener releases the
 * wait belonging to the error code.
 */
#include "core/ioc/Context.h"
#include "tenura/core/AppLocker.h"
#include "tenura/core/ErrorCodes.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/events/MoneyUpdateEvent.h"
#include "tenura/net/events/NoticeListener.h"
#include "tenura/services/FieldOperationsService.h"

namespace zoltary {

namespace {

/// The confirmation of anybody's action on a field. The local player's wait ends even when the rest of the
/// notice cannot be applied.
class ConfirmationListener : public NoticeListener {
protected:
    // Each action passes its own reason, so a confirmation releases the wait for that action
    // alone.
    explicit ConfirmationListener(AppLocker::Reason wait) : wait_(wait) {}

    void apply(const PacketValues& values) override {
        // The wait ends before the board changes; the purchase listener overrides apply() to turn
        // this order round.
        endWait(values);
        changeBoard(values);
    }

    void changeBoard(const PacketValues& values) {
        PlayerData* player = gameData->getPlayer(values.intAt(0));
        Field* field = gameField->getProperty(values.intAt(1));
        if (player && field)
            confirm(*player, *field);
    }

    void endWait(const PacketValues& values) const {
        // Other players' actions are confirmed here too, and without this check they would end a
        // wait that the local player's own request still needs.
        if (gameData->isLocalPlayer(values.intAt(0)))
            AppLocker::instance().unlock(wait_);
    }

    // Called only with a known player and a field that can be owned, so overrides need not check
    // for either.
    virtual void confirm(PlayerData& player, Field& field) = 0;

private:
    AppLocker::Reason wait_;
};

class BuyFieldEventListener : public ConfirmationListener {
public:
    BuyFieldEventListener() : ConfirmationListener(AppLocker::WAIT_BUY_RESPONCE) {}

private:
    void apply(const PacketValues& values) override {
        // The purchase is booked before the wait ends, so the field already has its new state when
        // the lock is released. The panel update comes last, after both.
        changeBoard(values);
        endWait(values);
        // Depends on the player id alone, so the panel is updated even if the field was not found.
        if (gameData->isLocalPlayer(values.intAt(0)))
            broadcast("game", "updateActionPanel");
    }

    void confirm(PlayerData& player, Field& field) override {
        fieldOperationsService->buyField(field, player);
    }
};

class SellFieldEventListener : public ConfirmationListener {
public:
    SellFieldEventListener() : ConfirmationListener(AppLocker::WAIT_SELL_RESPONCE) {}

private:
    void confirm(PlayerData& player, Field& field) override {
        fieldOperationsService->sellField(field, player);
    }
};

class UpgradeFieldEventListener : public ConfirmationListener {
public:
    UpgradeFieldEventListener() : ConfirmationListener(AppLocker::WAIT_UPGRADE_RESPONCE) {}

private:
    void confirm(PlayerData& player, Field& field) override {
        // The level of a transport field counts its owner's holdings, not buildings, so it must
        // not be raised here. At maxLevel there is nothing left to build, and no money is taken
        // either.
        if (field.isWay() || field.level() == Field::maxLevel)
            return;
        // Read once before the level changes, so that the event, the log and the payment all use
        // the same amount.
        const int32_t price = field.getUpgradePrice();
        broadcast("game", MoneyUpdateEvent(player, -price));
        logAction("logUpgradeField", player.getShortName(), field.name());
        logAction("logSubMoney", player.getShortName(), price);
        player.pay(price);
        // One notice raises the level by exactly one, as from 2 to 3.
        field.setLevel(field.level() + 1);
    }
};

class MortgageFieldEventListener : public ConfirmationListener {
public:
    MortgageFieldEventListener() : ConfirmationListener(AppLocker::WAIT_MORTGAGE_RESPONCE) {}

private:
    void confirm(PlayerData& player, Field& field) override {
        fieldOperationsService->mortgageFeld(field, player);
    }
};

class RepurchaseFieldEventListener : public ConfirmationListener {
public:
    RepurchaseFieldEventListener() : ConfirmationListener(AppLocker::WAIT_REPURCHASE_RESPONCE) {}

private:
    void confirm(PlayerData& player, Field& field) override {
        fieldOperationsService->repurchaseField(field, player);
    }
};

/// The server has refused one of the local player's actions.
class ErrorEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        // An error code that belongs to no wait releases nothing, but is still passed on to be
        // shown.
        if (const auto wait = ErrorCodes::refusedWait(values.intAt(0)))
            AppLocker::instance().unlock(*wait);
        // There is none until the lobby has been built.
        if (const Link<IErrorService> errors = bean<IErrorService>())
            errors->showError(values.intAt(0), values.intAt(1));
    }
};

} // namespace

// Registers the listeners for field actions and the one for errors together, under the shared
// package name.
void addFieldListeners(ClassRegistry& registry) {
    registry.addPackage<BuyFieldEventListener, SellFieldEventListener, UpgradeFieldEventListener,
                        MortgageFieldEventListener, RepurchaseFieldEventListener, ErrorEventListener>(
        LISTENER_PACKAGE);
}

} // namespace zoltary
