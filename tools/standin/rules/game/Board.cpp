/*
 * Works out ownership of groups, rents, values and the right to build or sell from the deeds,
 * without changing them. The rules build on each other: rent() uses level() and isTenura(), and
 * canBuildOn() requires isTenura().
 */
#include "standin/rules/game/Board.h"

#include <algorithm>

namespace standin {

Integers Board::fieldsOf(UserId player) const {
    Integers fields;
    for (int32_t field : fieldsForSale())
        if (deeds_[field].owner == player)
            fields.push_back(field);
    return fields;
}

int32_t Board::countInGroup(UserId player, int32_t field) const {
    return static_cast<int32_t>(std::ranges::count_if(
        groupOf(field), [&](int32_t member) { return deeds_[member].owner == player; }));
}

// Mortgaged cities count too, since ownership alone matters here.
bool Board::isTenura(int32_t field) const {
    const UserId owner = deeds_[field].owner;
    return siteAt(field).kind == Kind::City && owner != NOBODY &&
           countInGroup(owner, field) == std::ssize(groupOf(field));
}

int32_t Board::level(int32_t field) const {
    const Deed& deed = deeds_.at(field);
    if (siteAt(field).kind != Kind::Transport || deed.owner == NOBODY)
        return deed.buildings;
    int32_t running = 0;
    for (int32_t line : groupOf(field))
        running += deeds_[line].owner == deed.owner && !deeds_[line].mortgaged;
    // With three lines of one owner and one of them mortgaged the level is 2. With all of them
    // mortgaged the count is 0 and is raised to 1.
    return std::max(running, 1);
}

int32_t Board::rent(int32_t field) const {
    const int32_t step = level(field);
    // An unbuilt city in a complete group takes double: a base rent of 1000 becomes 2000. From the
    // first building on, the table's rent applies as it stands.
    return siteAt(field).rents[step] * (step == 0 && isTenura(field) ? 2 : 1);
}

int32_t Board::saleValue(int32_t field) const {
    const int32_t buildings = deeds_[field].buildings;
    return (buildings > 0 ? siteAt(field).buildingPrice(buildings) : siteAt(field).price) / 2;
}

int32_t Board::assets(UserId player) const {
    int32_t cost = 0;
    for (int32_t field : fieldsOf(player)) {
        cost += deeds_[field].mortgaged ? 0 : siteAt(field).price;
        for (int32_t building = 1; building <= deeds_[field].buildings; ++building)
            cost += siteAt(field).buildingPrice(building);
    }
    // A field for 100000 with two buildings at 50000 each gives 200000 / 2 = 100000.
    return cost / 2;
}

bool Board::canBuildOn(int32_t field) const {
    const int32_t buildings = deeds_[field].buildings;
    return buildings < TOP_LEVEL && isTenura(field) &&
           std::ranges::all_of(groupOf(field), [&](int32_t member) {
               // With levels 1, 1 and 0, just the city at 0 can be built on.
               return !deeds_[member].mortgaged && deeds_[member].buildings >= buildings;
           });
}

bool Board::canSell(int32_t field) const {
    return !deeds_[field].mortgaged && std::ranges::all_of(groupOf(field), [&](int32_t member) {
        // With levels 2, 1 and 1, just the field at 2 can be sold from.
        return deeds_[member].buildings <= deeds_[field].buildings;
    });
}

bool Board::isGroupBare(int32_t field) const {
    return std::ranges::all_of(groupOf(field), [&](int32_t member) { return deeds_[member].buildings == 0; });
}

} // namespace standin
