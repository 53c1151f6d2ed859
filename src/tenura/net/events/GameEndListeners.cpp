/*
 * Applies the server's notices that end or interrupt a game to the game data, the action log and
 * the views. The win, draw, loss and leave notices first remove the player through takeOut, then
 * compare the returned record with the local player's to decide what the screen must show. A close
 * notice changes no game data and goes through closeGame, which asks for the lobby before it tells
 * the game views. The two draw notices touch no model and only pass a message on.
 */
#include "tenura/core/GameActionsLog.h"
#include "tenura/net/events/NoticeListener.h"

namespace zoltary {

namespace {

void closeGame() {
    requestScene("lobbyScene");
    broadcast("game", "closeGame");
}

/// Absent for a player who is not in the game. The record is good until the game scene is left.
PlayerData* takeOut(GameData& game, int32_t playerId) {
    PlayerData* player = game.getPlayer(playerId);
    if (player) {
        game.removePlayer(*player);
        player->leaved = true;
        player->releaseFields();
    }
    return player;
}

class EndGameEventListener : public NoticeListener {
    enum Status { GAME_END_STATUS_WIN, GAME_END_STATUS_DRAW, GAME_END_STATUS_LOSE };

    void apply(const PacketValues& values) override {
        // The removal comes before the test for the local player, so the result of another player
        // still takes him out of the game, but without a log line or a broadcast.
        const PlayerData* player = takeOut(*gameData, values.intAt(0));
        if (!player || player != gameData->myPlayerData)
            return;

        const std::string amount = std::to_string(values.intAt(2));
        // A status outside the three cases announces nothing, although the player has been removed
        // by then. The amount goes out as text, so 500 becomes "500", and a loss does not carry
        // it.
        switch (values.intAt(1)) {
        case GAME_END_STATUS_WIN:
            logAction("logEndGameWin", player->playerName);
            return broadcast("game", DataBusEvent("winGame", amount));
        case GAME_END_STATUS_DRAW:
            logAction("logEndGameDraw", player->playerName);
            return broadcast("game", DataBusEvent("drawGame", amount));
        case GAME_END_STATUS_LOSE:
            // With isLeave set, a loss goes straight to the lobby, and neither the log line nor
            // "loseGame" follows.
            if (gameData->isLeave)
                return closeGame();
            logAction("logEndGameLose", player->playerName);
            return broadcast("game", "loseGame");
        }
    }
};

class LeaveGameEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const PlayerData* player = takeOut(*gameData, values.intAt(0));
        if (!player)
            return;
        logAction("logLeftGame", player->getShortName());
        // The comparison runs after takeOut, so it relies on removePlayer leaving myPlayerData
        // set.
        if (player == gameData->myPlayerData)
            requestScene("lobbyScene");
    }
};

class GameCloseEventListener : public NoticeListener {
    void apply(const PacketValues&) override {
        // There is no lobby to go to before the login.
        if (userDataManager->myUserData)
            closeGame();
    }
};

class DrawRequestEventListener : public NoticeListener {
    void apply(const PacketValues&) override { broadcast("game", "showDrawRequest"); }
};

class DrawRejectEventListener : public NoticeListener {
    void apply(const PacketValues&) override { broadcast("game", "hideWaiting"); }
};

} // namespace

void addGameEndListeners(ClassRegistry& registry) {
    registry.addPackage<EndGameEventListener, LeaveGameEventListener, GameCloseEventListener,
                        DrawRequestEventListener, DrawRejectEventListener>(LISTENER_PACKAGE);
}

} // namespace zoltary
