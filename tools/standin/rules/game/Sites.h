#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace standin {

inline constexpr int32_t FIELD_COUNT = 40;
inline constexpr int32_t PRISON_FIELD = 30;
inline constexpr int32_t TOP_LEVEL = 5;

enum class Kind {
    Start,
    City,
    Transport,
    Toll,
    Compass,
    Surprise,
    Racket,
    Risk,
    MoneyTree,
    Bonus,
    Prison,
    Mafia,
    Love,
    Tax,
};

// What is printed on a field.
struct Site {
    Kind kind;
    int32_t group = 0; // 0 on fields that are not for sale
    int32_t price = 0;
    int32_t branchPrice = 0;
    int32_t holdingPrice = 0;
    std::array<int32_t, TOP_LEVEL + 1> rents{};

    bool isForSale() const { return group != 0; }
    // The price of the building that brings a city to `level`.
    int32_t buildingPrice(int32_t level) const { return level == TOP_LEVEL ? holdingPrice : branchPrice; }
};

bool isOnBoard(int32_t field);
const Site& siteAt(int32_t field);
// The fields of the same group, `field` among them.
const std::vector<int32_t>& groupOf(int32_t field);
const std::vector<int32_t>& fieldsForSale();

} // namespace standin
