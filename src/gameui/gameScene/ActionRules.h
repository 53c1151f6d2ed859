#pragma once

namespace zoltary {

class GameData;

/// Which buttons of the action panel have something to act on. The server has the last word on each action.
struct AllowedActions {
    /// The game must have a local player.
    static AllowedActions of(const GameData& game);

    bool upgrade = false;
    bool sell = false;
    bool mortgage = false;
    bool buyBack = false;
    bool exchange = false;
    bool draw = false;
};

// True when the button must be disabled.
bool checkSellStatus(const GameData& game);
bool checkMortgageStatus(const GameData& game);

} // namespace zoltary
