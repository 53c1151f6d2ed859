#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zoltary {

/// The titles of the levels 0 to 10, in the language in use.
struct Ranks {
    static std::vector<std::string> LEVEL_RANKS();
    /// A level outside the list takes the nearest title.
    static std::string title(int32_t level);
};

/// The titles of the money ranks 0 to 6, in the language in use.
struct MoneyRanks {
    static std::vector<std::string> LEVEL_RANKS();
    /// A rank outside the list takes the nearest title.
    static std::string title(int32_t rank);
};

} // namespace zoltary
