/*
 * Rebuilds the players and the ownership of the board from packets of fixed-size records. The
 * player records must be handled first, because the field parser finds owners through GameData.
 */
#include "tenura/core/RestoreParsers.h"

#include "core/external/io/FieldValue.h"
#include "tenura/core/GameConstants.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/GameField.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

PlayerList PlayerDataParser::parse(const PacketValues& values, UserDataManager& users) {
    PlayerList players;
    for (const PacketValues& record : values.records(5)) {
        PlayerData& player = *players.emplace_back(make<PlayerData>());
        player.setUser(users.getOrAddUser(record.intAt(0)), record.intAt(3));
        player.money = record.intAt(1);
        // A position off the board becomes 0, the start field.
        player.placeOn(isOnBoard(record.intAt(2)) ? record.intAt(2) : 0);
        // The value is inverted: 0 marks a player who has left.
        player.leaved = record.intAt(4) == 0;
    }
    return players;
}

void FieldDataParser::parse(const PacketValues& values, GameField& gameField, const GameData& gameData) {
    for (const PacketValues& record : values.records(4)) {
        Field* field = gameField.getProperty(record.intAt(0));
        PlayerData* owner = gameData.getPlayer(record.intAt(1));
        if (!field || !owner)
            continue;
        // Ownership goes through the player and not through Field::setOwner, so that his lists and
        // tenuras stay in step.
        owner->addOwnField(*field);
        field->setLevel(record.intAt(2));
        field->setMortgage(record.intAt(3) == 1);
    }
}

} // namespace zoltary
