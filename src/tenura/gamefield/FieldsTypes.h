#pragma once

#include <cstdint>

namespace zoltary {

/// The kinds of field. Transport fields are of the kind CITY; their class, WayField, tells them apart.
struct FieldsTypes {
    static constexpr int32_t START_FIELD = 0;
    static constexpr int32_t CITY = 1;
    static constexpr int32_t EVENT = 2;
    static constexpr int32_t PAYD_BONUS = 3;
    /// The risk game.
    static constexpr int32_t BONUS2 = 4;
    static constexpr int32_t BONUS_KAFE = 5;
    static constexpr int32_t SURPRIZE = 6;
    static constexpr int32_t COMPAS = 8;
    static constexpr int32_t TAX = 9;
    static constexpr int32_t MAFIA = 10;
    /// Pay and go.
    static constexpr int32_t NEGATIVE_BONUS = 11;
    /// The racket.
    static constexpr int32_t RAID = 12;
    static constexpr int32_t MONEY_TREE = 13;
    static constexpr int32_t LOVE = 14;
    static constexpr int32_t PRISON = 15;
    static constexpr int32_t WAYS = 16;
};

} // namespace zoltary
