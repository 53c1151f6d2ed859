#pragma once

#include "core/ioc/ClassFwd.h"
#include "tenura/core/ExchangeFieldsModel.h"
#include "tenura/core/MafiaModel.h"
#include "tenura/player/PlayerData.h"

namespace zoltary {

/// The last dice: 1 to 6, or 0 before the first roll of a game.
struct RollData {
    void clear() { *this = {}; }

    int32_t dice1 = 0;
    int32_t dice2 = 0;
};

struct RecketData {
    int32_t moneyAmount = 0;
};

/// The one game that the local user plays in or watches.
class GameData : public Object {
public:
    static void describeClass(ClassBuilder<GameData>& type);

    /// Appends to playersList and, unless he has left, to currentPlayersList.
    void addPlayer(std::shared_ptr<PlayerData> player);
    /// Only a player who is still in the game.
    PlayerData* getPlayer(int32_t id) const;
    /// He stays in playersList.
    void removePlayer(const PlayerData& player);
    bool isLocalPlayer(int32_t id) const { return myPlayerData && myPlayerData->playerId == id; }

    void addToSellList(Group* group);
    void removeFromSellList(const Group* group);
    bool isInSellList(const Group* group) const;
    bool isInUpgradedList(const Group* group) const;

    void clearExchanges();
    /// Makes room for the next game, and ends the input lock's waits for answers that will never come.
    void clear();

    /// Everybody, in the server's order, those who have left included.
    PlayerList playersList;
    PlayerList currentPlayersList;
    /// Absent while the local user only watches.
    Link<PlayerData> myPlayerData;
    Link<PlayerData> currentPlayer;
    /// The player whose card the pointer is over.
    Link<PlayerData> playerOver;

    int32_t turn = 0;
    /// Also the group of the game's chat.
    int32_t gameId = 0;
    /// Not known after a restore.
    int32_t stake = 0;
    /// The number of players at the start.
    int32_t size = 1;
    /// The local player has confirmed that he leaves.
    bool isLeave = false;
    /// From the local player's turn notice until the game table has ended that turn.
    bool isTurnRecivied = false;

    RollData rollData;
    RecketData recketData;
    /// The proposal that the local player puts together, and the one he received.
    ExchangeFieldsModel exchangeFieldsModel;
    ExchangeFieldsModel exchangeFieldsOffer;
    MafiaModel mafiaData;

    /// Where the local player has built and sold during his current turn.
    std::vector<Group*> upgradedInTenurasAtTurn;
    std::vector<Group*> sellInTenurasAtTurn;
};

} // namespace zoltary
