#pragma once

#include <array>
#include <cstdint>

namespace zoltary {

/// In game money, one per tab. The last is for VIP players only.
inline constexpr std::array<int32_t, 5> STAKES{100, 500, 1000, 5000, 10000};

/// Each stake has a table of each of these sizes. The server numbers the tables in the same order.
inline constexpr std::array<int32_t, 3> TABLE_SIZES{3, 4, 5};

} // namespace zoltary
