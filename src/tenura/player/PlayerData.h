#pragma once

#include "tenura/user/UserData.h"

namespace zoltary {

class Field;
class Group;
class PlayerCard;

/// One player of the running game.
class PlayerData : public Object {
public:
    /// Takes the id and the name from the user, and the colour from the slot.
    void setUser(std::shared_ptr<UserData> user, int32_t colorSlot);
    std::string getShortName() const { return shortenName(playerName); }

    /// Neither announces the change; both wrap at 32 bits.
    void receive(int32_t amount);
    void pay(int32_t amount);

    /// Puts the token on a field without a walk.
    void placeOn(int32_t field);
    /// Moves the player, and leaves his token the steps to walk. `target` may be counted on past the start.
    void walk(int32_t target, int32_t steps);

    /// Takes the field from its former owner, if it has one. May complete a tenura.
    void addOwnField(Field& field);
    /// May end a tenura. Does nothing for a field that the player does not own.
    void removeOwnField(Field& field);
    void addTenura(Group& group);
    void removeTenura(Group& group);
    std::vector<Field*> getMortgageFields() const;

    /// Frees the fields of a player who is out. They keep their mortgage marks, and he keeps his lists.
    void releaseFields();
    void clear();

    int32_t playerId = -1;
    std::string playerName;
    std::shared_ptr<UserData> userData;
    /// The colour slot, 0 to 4.
    int32_t sittingPlace = 0;
    uint32_t playerColor = 0;
    int32_t money = 1'500'000;
    /// The change of the last money notice, until the game table has shown it.
    int32_t moneyDifference = 0;

    /// Always on the board.
    int32_t currentField = 0;
    /// Where the token's walk ends: 40 or more when it passes the start.
    int32_t nextField = 0;
    /// Where the token is shown; the game table advances it.
    int32_t animationField = 0;
    /// The steps still to walk.
    int32_t turnCount = 0;

    bool isJail = false;
    /// Prison notices since the last ordinary turn.
    int32_t turnsInJail = 0;
    bool leaved = false;

    /// Both in the order of acquisition.
    std::vector<Field*> ownFields;
    std::vector<Group*> ownTenuras;

    /// Set and followed by the game table alone.
    Link<PlayerCard> playerInfoView;
};

using PlayerList = std::vector<std::shared_ptr<PlayerData>>;

} // namespace zoltary
