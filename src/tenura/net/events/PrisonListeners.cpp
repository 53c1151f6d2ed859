/*
 * Plays out a stay in prison: arrival, the turns spent there, the roll for freedom and the bail.
 * The state lives in the player's isJail and turnsInJail, which the ordinary turn notice resets. A
 * double does not move the player at once: the roll is kept in the listener, and walkOut starts
 * the move when the timer fires.
 */
#include "platform/time/Timer.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/GameConstants.h"
#include "tenura/core/events/MoneyUpdateEvent.h"
#include "tenura/net/events/NoticeListener.h"

namespace zoltary {

namespace {

constexpr int32_t PRISON = GAME_CONSTANTS::PRISON_FIELD;

/// The first notice puts a player in prison; each later one starts a turn of his there.
class JailNotifyEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        PlayerData* player = gameData->getPlayer(values.intAt(0));
        if (!player)
            return;
        broadcast("game", "onTurnEnd");
        broadcast("game", "showTurnTimer");
        // All three positions are set together, so the player is in prison at once, with no walk
        // left between them.
        player->currentField = player->animationField = player->nextField = PRISON;
        player->isJail = true;
        // Tests the count before it is raised below. On the first notice it is 0 and no choice is
        // offered; on the second it is 1 and the local player gets the prison controls.
        if (player == gameData->myPlayerData && player->turnsInJail != 0)
            broadcast("game", "showJailUI");
        broadcast("game", "jailNotify");
        ++player->turnsInJail;
    }
};

/// A double sets the player free, and he walks its total.
class JailDiceEventListener : public NoticeListener {
    static constexpr double WALK_DELAY = 1000;

    void apply(const PacketValues& values) override {
        PlayerData* player = gameData->getPlayer(values.intAt(0));
        const int32_t dice1 = values.intAt(1);
        const int32_t dice2 = values.intAt(2);
        if (!player || !storeDice(dice1, dice2))
            return;
        logAction("logDiceRoll", dice1, dice2);

        if (dice1 == dice2) {
            // Kept for walkOut, which runs later and takes no arguments. A roll of 4 and 4 stores
            // 8 steps; until the timer fires, the player still counts as jailed.
            freed_ = player;
            steps_ = dice1 + dice2;
            broadcast("game", "showGetTurnEvent");
            walkTimer_.restart();
        } else if (player == gameData->myPlayerData) {
            broadcast("game", "jailDice");
            broadcast("game", "onTurnEnd");
        }
    }

    void walkOut() {
        // The game may have changed during the delay. Comparing the records, not just the ids,
        // also turns away a new game in which the same user has a new record.
        if (!freed_ || gameData->getPlayer(freed_->playerId) != freed_)
            return;
        freed_->placeOn(PRISON);
        // The walk is counted from the prison field, hence the placement before it. The broadcast
        // comes last so that the views find the new position and current player.
        freed_->walk(PRISON + steps_, steps_);
        freed_->isJail = false;
        gameData->currentPlayer = freed_;
        broadcast("game", "getTurnEvent");
    }

    Link<PlayerData> freed_;
    int32_t steps_ = 0;
    Timer walkTimer_{Timer::Mode::Once, WALK_DELAY, {this, &JailDiceEventListener::walkOut}};
};

/// The player counts as a prisoner until his next turn notice.
class JailPayNotigyEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        PlayerData* player = gameData->getPlayer(values.intAt(0));
        if (!player)
            return;
        // The amount is the fixed bail and not a value from the notice. The event carries it
        // negated, as a loss.
        player->pay(GAME_CONSTANTS::BAIL);
        logAction("logPayForUnjail", player->getShortName());
        logAction("logSubMoney", player->playerName, GAME_CONSTANTS::BAIL);
        broadcast("game", MoneyUpdateEvent(*player, -GAME_CONSTANTS::BAIL));
    }
};

} // namespace

void addPrisonListeners(ClassRegistry& registry) {
    registry.addPackage<JailNotifyEventListener, JailDiceEventListener, JailPayNotigyEventListener>(
        LISTENER_PACKAGE);
}

} // namespace zoltary
