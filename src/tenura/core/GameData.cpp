/*
 * Keeps the players and the state of the current game. Players enter through addPlayer() and may
 * drop out of currentPlayersList through removePlayer(), while playersList keeps them until
 * clear(). The sell and upgrade lists hold plain Group pointers that this class does not own.
 */
#include "tenura/core/GameData.h"

#include "core/ioc/Context.h"
#include "tenura/core/AppLocker.h"

#include <algorithm>

namespace zoltary {

void GameData::describeClass(ClassBuilder<GameData>& type) {
    type.named("tenura.core.GameData");
}

void GameData::addPlayer(std::shared_ptr<PlayerData> player) {
    // The copy for currentPlayersList has to come first, because the move below leaves the pointer
    // empty.
    if (!player->leaved)
        currentPlayersList.push_back(player);
    playersList.push_back(std::move(player));
}

// Null for an unknown id and also for a player who has left, so callers must check the result.
PlayerData* GameData::getPlayer(int32_t id) const {
    const auto found = std::ranges::find(currentPlayersList, id, &PlayerData::playerId);
    return found == currentPlayersList.end() ? nullptr : found->get();
}

void GameData::removePlayer(const PlayerData& player) {
    // Found by id and not by address; a player who is no longer in the list is ignored.
    const auto found = std::ranges::find(currentPlayersList, player.playerId, &PlayerData::playerId);
    if (found != currentPlayersList.end())
        currentPlayersList.erase(found);
}

void GameData::addToSellList(Group* group) {
    // Keeps a group from being listed twice, however often it is sold from in a turn.
    if (!isInSellList(group))
        sellInTenurasAtTurn.push_back(group);
}

void GameData::removeFromSellList(const Group* group) {
    std::erase(sellInTenurasAtTurn, group);
}

bool GameData::isInSellList(const Group* group) const {
    return std::ranges::count(sellInTenurasAtTurn, group) > 0;
}

bool GameData::isInUpgradedList(const Group* group) const {
    return std::ranges::count(upgradedInTenurasAtTurn, group) > 0;
}

void GameData::clearExchanges() {
    // Each proposal keeps its myPlayer, as ExchangeFieldsModel::clear() puts it back.
    exchangeFieldsOffer.clear();
    exchangeFieldsModel.clear();
}

void GameData::clear() {
    isLeave = false;
    // The players are reset before the lists let go of them, since others may still hold the same
    // objects.
    for (const auto& player : currentPlayersList)
        player->clear();
    currentPlayersList.clear();
    playersList.clear();
    upgradedInTenurasAtTurn.clear();
    sellInTenurasAtTurn.clear();
    rollData.clear();
    // Without myPlayerData, isLocalPlayer() is false for every id until the next game sets it.
    playerOver = myPlayerData = currentPlayer = nullptr;
    clearExchanges();
    AppLocker::instance().clear();
}

} // namespace zoltary
