/*
 * Drives a turn from the server's notices: the roll, the move, the cards, the timer and the
 * arrival of the token. A turn starts in two stages: startTurn updates the data and shows the
 * roll, and after a short delay startWalk tells the views to move the token. The dice pass through
 * the shared game data, from which both the log and the number of steps are taken. The other
 * notices add to the turn that is running and rely on the current player set here.
 */
#include "core/utils/Wrapping.h"
#include "platform/time/Timer.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/GameConstants.h"
#include "tenura/net/WireTime.h"
#include "tenura/net/events/NoticeListener.h"
#include "tenura/soundLib/SoundManager.h"

namespace zoltary {

namespace {

class GetTurnEventListener : public NoticeListener {
    /// In place of the field reached: a third double in a row. A prison notice follows.
    static constexpr int32_t THIRD_DOUBLE = 99;
    static constexpr double WALK_DELAY = 50;
    static constexpr double STEP_DURATION = 510;

    void apply(const PacketValues& values) override {
        // Sent before any check, so the previous turn ends and its exchanges are cleared even when
        // the rest of the notice is dropped.
        broadcast("game", "onTurnEnd");
        gameData->clearExchanges();

        PlayerData* player = gameData->getPlayer(values.intAt(0));
        // storeDice stands first in the condition, so valid dice are kept even when the player is
        // unknown.
        if (!storeDice(values.intAt(1), values.intAt(2)) || !player)
            return;

        // A move past the start may be counted on from 40.
        const int32_t target = values.intAt(3);
        // With 40 fields the range below ends at 79, so 99 cannot be taken for a field. A move
        // past the start to field 3 may come as 43 and is accepted; any other value starts no
        // turn.
        if (target == THIRD_DOUBLE) {
            logRoll(player->playerName);
            GameActionsLog::instance().log("3 double in row");
        } else if (target >= 0 && target < 2 * GAME_CONSTANTS::FIELDS_COUNT) {
            player->money = values.intAt(4);
            startTurn(*player, target);
        }
    }

    void startTurn(PlayerData& player, int32_t target) {
        // Reads the dice that apply has just stored, so it must not run without a successful
        // storeDice. A roll of 3 and 4 gives 7 steps.
        steps_ = gameData->rollData.dice1 + gameData->rollData.dice2;
        player.walk(target, steps_);
        // An ordinary turn ends any stay in prison. This is also where a player who paid bail
        // stops being a prisoner.
        player.turnsInJail = 0;
        player.isJail = false;
        gameData->currentPlayer = &player;
        gameData->turn = wrapAdd(gameData->turn, 1);

        if (&player == gameData->myPlayerData) {
            SoundManager::isntance().play(SoundManager::TURN, 0, 0, 0.6);
            // These lists cover a single turn of the local player, so they are emptied when his
            // next one begins and not on the turns of others.
            gameData->upgradedInTenurasAtTurn.clear();
            gameData->sellInTenurasAtTurn.clear();
            gameData->isTurnRecivied = true;
        }
        logRoll(player.getShortName());
        broadcast("game", "showGetTurnEvent");
        walkTimer_.restart();
    }

    void logRoll(const std::string& name) const {
        logAction("logNextPlayer", name);
        logAction("logDiceRoll", gameData->rollData.dice1, gameData->rollData.dice2);
    }

    void startWalk() {
        // The game may have been left meanwhile.
        if (!gameData->currentPlayer)
            return;
        broadcast("game", "getTurnEvent");
        // The length grows with the roll: 7 steps of 510 give 3570.
        SoundManager::isntance().play(SoundManager::STEP, 0, STEP_DURATION * steps_);
    }

    int32_t steps_ = 0;
    Timer walkTimer_{Timer::Mode::Once, WALK_DELAY, {this, &GetTurnEventListener::startWalk}};
};

class CompassEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        PlayerData* player = gameData->getPlayer(values.intAt(0));
        // The target here must be a field on the board itself. Values counted on past the start,
        // which a roll may bring, are refused.
        if (!player || !isOnBoard(values.intAt(1)))
            return;
        player->placeOn(values.intAt(1));
        broadcast("game", "compassEvent");
    }
};

class CardInfoEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        // The notice gives only a card number. The deck follows from the field on which the
        // current player stands, so his position must be up to date by then.
        const PlayerData* player = gameData->currentPlayer;
        const Field* field = player ? gameField->getFieldData(player->currentField) : nullptr;
        if (!field)
            return;
        // Both field types draw from one deck, so card 7 is looked up as "suprizCard7". On a field
        // of any type not named here the notice shows nothing.
        if (field->type == FieldsTypes::SURPRIZE || field->type == FieldsTypes::BONUS_KAFE)
            showCard("suprizCard", values.intAt(0));
        else if (field->type == FieldsTypes::LOVE)
            showCard("loveField", values.intAt(0));
    }

    static void showCard(const char* deck, int32_t number) {
        broadcast("game", DataBusEvent("onShowFieldInfo", localized(deck + std::to_string(number))));
    }
};

class UpdateTurnTimerEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        broadcast("game", DataBusEvent("setTurnTimer", timeLeftText(values.realAt(0))));
    }
};

/// The server's confirmation that a token has arrived.
class AnimationEndEventLitener : public NoticeListener {
    void apply(const PacketValues& values) override {
        // An unknown field only costs the log line; the broadcasts below still go out, so the
        // views are not left waiting for the arrival.
        if (const Field* field = gameField->getFieldData(values.intAt(1)))
            logAction("logStopOn", field->name());
        // The local player's arrival sends two messages, this one first; for the others only the
        // general one follows.
        if (gameData->isLocalPlayer(values.intAt(0)))
            broadcast("game", "animationEndReceived");
        broadcast("game", "animationEndNotify");
    }
};

} // namespace

void addTurnListeners(ClassRegistry& registry) {
    registry.addPackage<GetTurnEventListener, CompassEventListener, CardInfoEventListener,
                        UpdateTurnTimerEventListener, AnimationEndEventLitener>(LISTENER_PACKAGE);
}

} // namespace zoltary
