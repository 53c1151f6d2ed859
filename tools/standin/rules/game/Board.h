#pragma once

#include "standin/rules/game/Sites.h"
#include "standin/rules/world/Post.h"

namespace standin {

inline constexpr UserId NOBODY = 0;

struct Deed {
    UserId owner = NOBODY;
    int32_t buildings = 0;
    bool mortgaged = false;
};

// Who owns what in one game, and what the rules derive from that.
class Board {
public:
    Deed& operator[](int32_t field) { return deeds_.at(field); }
    const Deed& operator[](int32_t field) const { return deeds_.at(field); }

    // False for a field outside the board, so requests can be checked with it.
    bool owns(UserId player, int32_t field) const {
        return isOnBoard(field) && deeds_[field].owner == player;
    }
    Integers fieldsOf(UserId player) const;
    int32_t countInGroup(UserId player, int32_t field) const;
    bool isTenura(int32_t field) const;

    // A city's buildings; for a transport field, how many of them its owner runs unmortgaged, at least 1.
    int32_t level(int32_t field) const;
    int32_t rent(int32_t field) const;
    // What a sale brings: half the price of the top building, or of the field when it has none.
    int32_t saleValue(int32_t field) const;
    // What selling or mortgaging everything would bring.
    int32_t assets(UserId player) const;

    // Building and selling keep the levels of a group even.
    bool canBuildOn(int32_t field) const;
    bool canSell(int32_t field) const;
    // A field is traded, raided or mortgaged only while no building stands in its group.
    bool isGroupBare(int32_t field) const;

private:
    std::array<Deed, FIELD_COUNT> deeds_;
};

} // namespace standin
