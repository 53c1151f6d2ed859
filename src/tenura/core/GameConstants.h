/*
 * Holds the fixed numbers of the board and the range check for field indexes.
 */
#pragma once

#include <cstdint>

namespace zoltary {

struct GAME_CONSTANTS {
    static constexpr int32_t FIELDS_COUNT = 40;
    /// Earned for passing the start.
    static constexpr int32_t CIRCLE_MONEY_ADD = 200'000;
    static constexpr int32_t TURN_TIME = 1000;
    static constexpr int32_t PRISON_FIELD = 30;
    static constexpr int32_t BAIL = 50'000;
};

// Field indexes start at 0: 39 is on the board, while 40 and -1 are not.
constexpr bool isOnBoard(int32_t field) {
    return field >= 0 && field < GAME_CONSTANTS::FIELDS_COUNT;
}

} // namespace zoltary
