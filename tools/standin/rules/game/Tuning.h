#pragma once

#include "standin/rules/world/Scheduler.h"

namespace standin {

// The client shows or applies these by itself, so they cannot be chosen here.
inline constexpr int32_t START_BONUS = 200000;
inline constexpr int32_t BAIL = 50000;
inline constexpr int32_t MAX_RISK_STAKE = 100000;
inline constexpr Millis TURN_TIME = 15 * SECOND;
inline constexpr Millis TIME_AFTER_ACTION = 10 * SECOND;
inline constexpr Millis LONG_TURN_TIME = 30 * SECOND;

// The client's animations, with room for slow frames.
inline constexpr Millis DEAL_IN_TIME = 7500;
inline constexpr Millis STEP_TIME = 560;
inline constexpr Millis WALK_START_TIME = 600;
inline constexpr Millis PRISON_EXIT_TIME = 1000;
inline constexpr Millis COMPASS_JUMP_TIME = 1000;
inline constexpr Millis ARRIVAL_PATIENCE = 8 * SECOND;

// The pace of the game.
inline constexpr Millis BEAT = 400;
inline constexpr Millis THINKING_TIME = 900;
inline constexpr Millis READING_TIME = 2800;
inline constexpr Millis ANSWER_TIME = 20 * SECOND;
// Lets a press made at the last moment still count.
inline constexpr Millis DEADLINE_GRACE = 500;

} // namespace standin
