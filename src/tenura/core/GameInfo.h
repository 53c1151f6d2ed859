#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zoltary {

/// A running game that can be watched.
struct GameInfo {
    std::string gameName;
    int32_t gameId = 0;
    /// The number of players, which is also the length of usersList.
    int32_t gameSize = 0;
    std::vector<int32_t> usersList;
};

} // namespace zoltary
