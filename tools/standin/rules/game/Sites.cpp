/*
 * Keeps the fixed board as a table of forty fields and answers questions about it. siteAt reads
 * the table directly, while fieldsForSale and groupOf return lists that are worked out from it at
 * their first call and then kept. groupOf builds on fieldsForSale, which picks the entries with a
 * group number other than 0. Nothing here changes during a game, so callers can hold on to the
 * references they get.
 */
#include "standin/rules/game/Sites.h"

namespace standin {

namespace {

// Group numbers index an array of this size, so it must be one more than the highest of them,
// which is 9 for the transports.
constexpr int32_t GROUP_COUNT = 10;
// Shared by fields 5, 15, 25 and 35. Only five of the six rents are given, so the one at index 5
// is zero.
constexpr Site TRANSPORT{Kind::Transport, 9, 200000, 0, 0, {0, 25000, 50000, 100000, 200000}};

// An entry's position is its field number and the numbers in front are mere comments, so moving an
// entry renumbers the board.
constexpr std::array<Site, FIELD_COUNT> SITES{{
    /*  0 */ {Kind::Start},
    /*  1 */ {Kind::City, 1, 60000, 50000, 100000, {2000, 10000, 30000, 90000, 160000, 250000}},
    /*  2 */ {Kind::Toll},
    /*  3 */ {Kind::City, 1, 60000, 50000, 100000, {4000, 20000, 60000, 180000, 320000, 450000}},
    /*  4 */ {Kind::Compass},
    /*  5 */ TRANSPORT,
    /*  6 */ {Kind::City, 2, 100000, 50000, 100000, {6000, 30000, 90000, 270000, 400000, 550000}},
    /*  7 */ {Kind::City, 2, 100000, 50000, 100000, {6000, 30000, 90000, 270000, 400000, 550000}},
    /*  8 */ {Kind::Surprise},
    /*  9 */ {Kind::City, 2, 120000, 50000, 100000, {8000, 40000, 100000, 300000, 450000, 600000}},
    /* 10 */ {Kind::Racket},
    /* 11 */ {Kind::City, 3, 140000, 100000, 200000, {10000, 50000, 150000, 450000, 625000, 750000}},
    /* 12 */ {Kind::Risk},
    /* 13 */ {Kind::City, 3, 140000, 100000, 200000, {10000, 50000, 150000, 450000, 625000, 750000}},
    /* 14 */ {Kind::City, 3, 160000, 100000, 200000, {12000, 60000, 180000, 500000, 700000, 900000}},
    /* 15 */ TRANSPORT,
    /* 16 */ {Kind::City, 4, 180000, 100000, 200000, {14000, 70000, 200000, 550000, 750000, 950000}},
    /* 17 */ {Kind::Surprise},
    /* 18 */ {Kind::City, 4, 180000, 100000, 200000, {14000, 70000, 200000, 550000, 750000, 950000}},
    /* 19 */ {Kind::City, 4, 200000, 100000, 200000, {16000, 80000, 220000, 600000, 800000, 1000000}},
    /* 20 */ {Kind::MoneyTree},
    /* 21 */ {Kind::City, 5, 220000, 150000, 300000, {18000, 90000, 250000, 700000, 875000, 1050000}},
    /* 22 */ {Kind::City, 5, 220000, 150000, 300000, {18000, 90000, 250000, 700000, 875000, 1050000}},
    /* 23 */ {Kind::Bonus},
    /* 24 */ {Kind::City, 5, 240000, 150000, 300000, {20000, 100000, 300000, 750000, 925000, 1100000}},
    /* 25 */ TRANSPORT,
    /* 26 */ {Kind::City, 6, 260000, 150000, 300000, {22000, 110000, 330000, 800000, 975000, 1100000}},
    /* 27 */ {Kind::Surprise},
    /* 28 */ {Kind::City, 6, 260000, 150000, 300000, {22000, 110000, 330000, 800000, 975000, 1100000}},
    /* 29 */ {Kind::City, 6, 280000, 150000, 300000, {24000, 120000, 360000, 850000, 1025000, 1200000}},
    /* 30 */ {Kind::Prison},
    /* 31 */ {Kind::City, 7, 300000, 200000, 400000, {26000, 130000, 390000, 900000, 1100000, 1275000}},
    /* 32 */ {Kind::Mafia},
    /* 33 */ {Kind::City, 7, 300000, 200000, 400000, {26000, 130000, 390000, 900000, 1100000, 1275000}},
    /* 34 */ {Kind::City, 7, 320000, 200000, 400000, {28000, 150000, 450000, 1000000, 1200000, 1400000}},
    /* 35 */ TRANSPORT,
    /* 36 */ {Kind::Love},
    /* 37 */ {Kind::City, 8, 350000, 200000, 500000, {35000, 175000, 500000, 1100000, 1300000, 1700000}},
    /* 38 */ {Kind::Tax},
    /* 39 */ {Kind::City, 8, 400000, 200000, 500000, {50000, 200000, 600000, 1400000, 1700000, 2000000}},
}};

} // namespace

bool isOnBoard(int32_t field) {
    return field >= 0 && field < FIELD_COUNT;
}

// The checked access throws std::out_of_range for a field off the board, negative ones included;
// isOnBoard tells beforehand.
const Site& siteAt(int32_t field) {
    return SITES.at(field);
}

// Fields that are not for sale share group 0, which stays empty, so for them the result is an
// empty list. For field 1 it is 1 and 3.
const std::vector<int32_t>& groupOf(int32_t field) {
    static const auto groups = [] {
        std::array<std::vector<int32_t>, GROUP_COUNT> members;
        for (int32_t member : fieldsForSale())
            members[SITES[member].group].push_back(member);
        return members;
    }();
    return groups[siteAt(field).group];
}

// In ascending field order, which the lists of groupOf take over.
const std::vector<int32_t>& fieldsForSale() {
    static const auto fields = [] {
        std::vector<int32_t> forSale;
        for (int32_t field = 0; field < FIELD_COUNT; ++field)
            if (SITES[field].isForSale())
                forSale.push_back(field);
        return forSale;
    }();
    return fields;
}

} // namespace standin
