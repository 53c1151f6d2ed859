#pragma once

#include "platform/events/Link.h"

namespace zoltary {

class GameData;
class GameField;
class UserDataManager;

/// What the game screen shows.
struct GameModels {
    Link<UserDataManager> userDataManager;
    Link<GameField> gameField;
    Link<GameData> gameData;
};

} // namespace zoltary
