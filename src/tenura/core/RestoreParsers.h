#pragma once

#include "tenura/player/PlayerData.h"

namespace zoltary {

class GameData;
class GameField;
class UserDataManager;
class PacketValues;

struct PlayerDataParser {
    /// A player whose user is not known gets an empty record, which the user's data fills when it arrives.
    static PlayerList parse(const PacketValues& values, UserDataManager& users);
};

struct FieldDataParser {
    /// Gives owners, levels and mortgage marks to the board. Skips what names no property or no player.
    static void parse(const PacketValues& values, GameField& gameField, const GameData& gameData);
};

} // namespace zoltary
