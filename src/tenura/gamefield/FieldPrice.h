#pragma once

#include <cstdint>
#include <vector>

namespace zoltary {

/// What a city or a transport field costs and earns, in game money.
struct FieldPrice {
    FieldPrice& addLevelPrice(int32_t price) {
        levelStandInPrices.push_back(price);
        return *this;
    }

    int32_t buyPrice = 0;
    /// One branch: the levels 1 to 4.
    int32_t upgradePrice = 0;
    /// The holding: level 5.
    int32_t holdingPrice = 0;
    /// The rent by level.
    std::vector<int32_t> levelStandInPrices;
};

} // namespace zoltary
