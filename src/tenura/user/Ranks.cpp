/*
 * Builds localized rank titles from a text key prefix and a step number. Both public types forward
 * to a Ladder, and the text is looked up at each call, so a title follows the language in use.
 */
#include "tenura/user/Ranks.h"

#include "tenura/config/Texts.h"

#include <algorithm>

namespace zoltary {

namespace {

struct Ladder {
    const char* keyPrefix;
    int32_t top;

    // Level 14 gives the key "levelRank10" and level -3 gives "levelRank0".
    std::string title(int32_t step) const {
        return localized(keyPrefix + std::to_string(std::clamp(step, 0, top)));
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> result;
        // The top step is included, so LEVELS yields 11 titles.
        for (int32_t step = 0; step <= top; ++step)
            result.push_back(title(step));
        return result;
    }
};

constexpr Ladder LEVELS{"levelRank", 10};
constexpr Ladder FORTUNES{"moneyRank", 6};

} // namespace

std::vector<std::string> Ranks::LEVEL_RANKS() {
    return LEVELS.titles();
}

std::string Ranks::title(int32_t level) {
    return LEVELS.title(level);
}

std::vector<std::string> MoneyRanks::LEVEL_RANKS() {
    return FORTUNES.titles();
}

std::string MoneyRanks::title(int32_t rank) {
    return FORTUNES.title(rank);
}

} // namespace zoltary
