#pragma once

#include <array>
#include <cstdint>

namespace zoltary {

/// What the shop sells for gold.
struct BuyConstants {
    static constexpr int32_t BUY_VIP = 0;
    static constexpr int32_t BUY_BONUS = 1;
    static constexpr int32_t BUY_MAFIA = 2;
    static constexpr int32_t BUY_ENERGY = 3;

    static constexpr int32_t AMOUNT_1_DAY = 0;
    static constexpr int32_t AMOUNT_1_WEEK = 1;
    static constexpr int32_t AMOUNT_1_MONTH = 2;
    static constexpr int32_t AMOUNT_1_GAME = 3;

    /// By period, the same for all three statuses.
    static constexpr std::array<int32_t, 4> BUY_PRICES{30, 100, 350, 5};
    /// By energy pack.
    static constexpr std::array<int32_t, 3> ENERGY_PRICES{10, 25, 50};
    static constexpr std::array<int32_t, 3> ENERGY_VALUES{1, 3, 7};

    static constexpr int32_t GAME_MONEY_PER_GOLD = 1000;

    /// The extra energy of each pack during a promotion. Once announced, a promotion lasts for the run.
    static inline std::array<int32_t, 3> ENERGY_STOCK_VALUES{1, 2, 3};
    static inline bool isEnergyStockActive = false;
};

} // namespace zoltary
