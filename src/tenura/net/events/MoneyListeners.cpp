/*
 * Applies changes of money during a game and tells the views about them. Rent is worked out here
 * from the amount in the notice, while the general status notice brings the finished balance,
 * which is simply stored. The two recket notices share one amount in the game data, and only the
 * first of them asks the views to show it.
 */
#include "core/utils/Wrapping.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/events/MoneyUpdateEvent.h"
#include "tenura/net/events/NoticeListener.h"

namespace zoltary {

namespace {

class PayForStayEventLitener : public NoticeListener {
    void apply(const PacketValues& values) override {
        PlayerData* payer = gameData->getPlayer(values.intAt(1));
        PlayerData* receiver = gameData->getPlayer(values.intAt(2));
        const int32_t rent = values.intAt(3);
        // Both sides must be in the game. Otherwise neither balance changes, so rent is never
        // taken without being given.
        if (!payer || !receiver)
            return;
        payer->pay(rent);
        receiver->receive(rent);
        logAction("logPayForStay");
        logAction("logSubMoney", payer->getShortName(), rent);
        logAction("logAddMoney", receiver->getShortName(), rent);
        // The event carries a signed change: a rent of 200 sends -200 for the payer and 200 for
        // the receiver. A plain -rent would overflow for the lowest int32_t.
        broadcast("game", MoneyUpdateEvent(*payer, wrapSub(0, rent)));
        broadcast("game", MoneyUpdateEvent(*receiver, rent));
    }
};

/// Any other change of a player's money. The notice also gives the reason, on which nothing depends.
class GamePlayerStatusEventListener : public NoticeListener {
    enum Reason {
        PAY_FOR_STAY,
        PAY_FOR_RECKET,
        PAYD_BONUS,
        MONEY_TREE,
        TAX,
        NEGATIVE_BONUS,
        RISK_RESULT,
        SURPRIZ_FIELD,
        LOVE_FIELD
    };

    void apply(const PacketValues& values) override {
        PlayerData* player = gameData->getPlayer(values.intAt(0));
        const int32_t change = values.intAt(2);
        if (!player)
            return;
        // The balance replaces the old one and the change is not added to it. With 1500 and -200
        // the player has 1500, and -200 serves the log and the views.
        player->money = values.intAt(1);
        player->moneyDifference = change;
        // A zero change still stores the balance above, but is neither logged nor announced.
        if (change == 0)
            return;
        // The sign is logged as text, so the number must be positive. Widening to 64 bits first
        // lets even the lowest int32_t have an absolute value.
        logAction("logMoneyUpdate", player->playerName, change > 0 ? "+" : "-", std::abs(int64_t{change}));
        broadcast("game", MoneyUpdateEvent(*player, change));
    }
};

class RecketNotifyEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        gameData->recketData.moneyAmount = values.intAt(0);
        broadcast("game", "showRecketInfo");
    }
};

class RecketAnswerEventListener : public NoticeListener {
    void apply(const PacketValues& values) override { gameData->recketData.moneyAmount = values.intAt(0); }
};

} // namespace

void addMoneyListeners(ClassRegistry& registry) {
    registry.addPackage<PayForStayEventLitener, GamePlayerStatusEventListener, RecketNotifyEventListener,
                        RecketAnswerEventListener>(LISTENER_PACKAGE);
}

} // namespace zoltary
