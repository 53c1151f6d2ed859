/*
 * Limits sums to 32 bits and turns experience points into levels.
 */
#include "standin/rules/world/Account.h"

#include <algorithm>

namespace standin {

// The sum has to be formed in 64 bits by the caller; one that overflowed earlier cannot be mended
// here.
int32_t saturated(int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

void Account::gainExperience(int32_t points) {
    experience += points;
    // Each level uses up its own cost: 250 points at level 0 give level 1 with 150 of 200.
    for (; level < MAX_LEVEL && experience >= experienceForNextLevel(); ++level)
        experience -= experienceForNextLevel();
    // Matters at MAX_LEVEL, where points would otherwise pile up beyond 1100.
    experience = std::min(experience, experienceForNextLevel());
}

} // namespace standin
