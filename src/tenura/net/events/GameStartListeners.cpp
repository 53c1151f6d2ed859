/*
 * Opens a game, either fresh from a lobby table or restored while it is running. Both notices
 * follow one path: collect the players, empty the models with prepareGame, fill them through
 * seatPlayer, then ask for the game scene. The players are collected first so that a notice that
 * opens nothing returns before the current game is cleared. A restore has one more stage, since
 * the board is filled only after the scene request.
 */
#include "tenura/net/events/GameStartListeners.h"

#include "tenura/core/GameActionsLog.h"
#include "tenura/core/RestoreParsers.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/lobby/TableLayerModel.h"
#include "tenura/net/WireTime.h"

#include <algorithm>

namespace zoltary {

void GameOpeningListener::prepareGame(int32_t gameId) const {
    // A filled player list is the sign that a game is still shown. Without one, the scene, the
    // board and the log are left as they are.
    if (!gameData->playersList.empty()) {
        // The game scene builds its tokens and cards when it is entered, so it has to be left first.
        requestScene("lobbyScene");
        gameField->clear();
        GameActionsLog::instance().clear();
    }
    gameData->clear();
    gameData->gameId = gameId;
    // A game's chat group goes by the game's id, so the new game starts with an empty chat as well
    // as the lobby's being emptied.
    chatModel->clarGroup(ChatGroups::LOBBY_GROUP);
    chatModel->clarGroup(gameId);
}

void GameOpeningListener::seatPlayer(const std::shared_ptr<PlayerData>& player) const {
    if (std::ranges::count(gameData->playersList, player->playerId, &PlayerData::playerId) > 0)
        return;
    gameData->addPlayer(player);
    // For a user who only watches, no seated player matches, so myPlayerData is not set here.
    if (userDataManager->isLocalUser(player->playerId))
        gameData->myPlayerData = player;
}

void NotifyGameStartEventListener::apply(const PacketValues& values) {
    TableComponentModel* table = tableLayerModel->getTybleById(values.intAt(0));
    if (!table)
        return;
    const int32_t gameId = values.intAt(1);
    const std::vector<int32_t> userIds = values.intsAt(2);
    const std::vector<int32_t> colorSlots = values.intsAt(3);

    PlayerList players;
    // The position indexes both lists, so a user who is not found does not shift the colours of
    // those after him. With ids 7, 8, 9 and slots 2, 0, 1, player 9 still gets slot 1 when 8 is
    // unknown.
    for (size_t position = 0; position < userIds.size(); ++position) {
        const auto user = userDataManager->findUser(userIds[position]);
        if (!user)
            continue;
        if (user->sittingPalce)
            user->sittingPalce->vacate();
        // A colour list that is too short falls back on the position: with two slots for three
        // users, the third gets slot 2.
        const int32_t colorSlot = position < colorSlots.size() ? colorSlots[position] : position;
        players.emplace_back(make<PlayerData>())->setUser(user, colorSlot);
    }
    table->clear();
    // Users who are not in this game stop here. The seats and the table have been freed for them
    // too, because their lobby shows that table.
    if (std::ranges::none_of(userIds, [&](int32_t id) { return userDataManager->isLocalUser(id); }))
        return;

    prepareGame(gameId);
    tableLayerModel->clear();
    // Counts the ids in the notice, including users who were not found, while a restore counts the
    // parsed players.
    gameData->size = static_cast<int32_t>(userIds.size());
    gameData->stake = table->price;
    gameData->turn = 0;
    for (const auto& player : players)
        seatPlayer(player);
    logAction("logGameStart");
    requestScene("gameScene");
}

void ObserveGameInfoEventListener::apply(const PacketValues& values) {
    if (!userDataManager->myUserData)
        return;
    const PlayerList players = PlayerDataParser::parse(values.listAt(4), *userDataManager);
    if (players.empty())
        return;

    prepareGame(values.intAt(0));
    gameData->turn = values.intAt(2);
    gameData->size = static_cast<int32_t>(players.size());
    for (const auto& player : players)
        seatPlayer(player);
    // Searches the seated list rather than the parsed one, so a record that seatPlayer turned away
    // as a duplicate cannot become the current player.
    for (const auto& player : gameData->playersList) {
        if (player->playerId == values.intAt(3))
            gameData->currentPlayer = player;
    }

    // The board exists only once the game scene has been entered.
    requestScene("gameScene");
    gameRestored = true;
    FieldDataParser::parse(values.listAt(5), *gameField, *gameData);

    if (gameData->currentPlayer) {
        broadcast("game", "getTurnEvent");
        broadcast("game", "showGetTurnEvent");
    }
    broadcast("game", DataBusEvent("setTurnTimer", timeLeftText(values.realAt(1))));
}

void addGameStartListeners(ClassRegistry& registry) {
    registry.addPackage<NotifyGameStartEventListener, ObserveGameInfoEventListener>(LISTENER_PACKAGE);
}

} // namespace zoltary
