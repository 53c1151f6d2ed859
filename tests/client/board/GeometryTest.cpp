/*
 * Pins down the board's coordinates with tables of expected points: the centres of fields, the
 * places of tokens by player slot and the corner of an opened card.
 */
#include "gameui/gamefield/board/GameFieldUIUtils.h"

#include <gtest/gtest.h>

namespace zoltary {
namespace {

struct Place {
    int field;
    Point point;
};

TEST(BoardGeometry, FieldsRunClockwiseFromTheBottomRightCorner) {
    // A corner's centre is 81 units from its neighbour's (691.5 to 610.5), and the fields between
    // corners are 60 apart (610.5 to 130.5 in eight steps).
    const Place centres[] = {{0, {691.5, 691.5}},  {1, {610.5, 691.5}}, {9, {130.5, 691.5}},
                             {10, {49.5, 691.5}},  {11, {49.5, 610.5}}, {15, {49.5, 370.5}},
                             {20, {49.5, 49.5}},   {21, {130.5, 49.5}}, {30, {691.5, 49.5}},
                             {31, {691.5, 130.5}}, {39, {691.5, 610.5}}};
    for (const auto& [field, expected] : centres) {
        Point centre;
        GameFieldUIUtils::setPositionByIndex(field, centre);
        EXPECT_EQ(centre, expected) << field;
    }
}

TEST(BoardGeometry, TheFirstSlotIsInnermostAndACornerFollowsItsRow) {
    // Slot 0 lies 40 units inward from the field's centre, and slot 4 on field 15 lies 40 outward
    // (49.5 to 9.5).
    const Place firstSlot[] = {
        {0, {691.5, 651.5}}, {10, {89.5, 691.5}}, {25, {370.5, 89.5}}, {30, {651.5, 49.5}}};
    Point place;
    for (const auto& [field, expected] : firstSlot) {
        GameFieldUIUtils::setPositionByIndexForPlayer(0, field, place);
        EXPECT_EQ(place, expected) << field;
    }
    GameFieldUIUtils::setPositionByIndexForPlayer(4, 15, place);
    EXPECT_EQ(place, (Point{9.5, 370.5}));
}

TEST(BoardGeometry, CardsOpenInwardAndTowardTheMiddleOfTheirRow) {
    // With a card 200 wide, field 5 in the middle of its row gets it centred: 370.5 - 100 = 270.5.
    // Field 4, centred on 430.5, lines up the right edges at 459; field 6, centred on 310.5, lines
    // up the left edges at 282.
    const Place cards[] = {{0, {439, 342}},    {4, {259, 342}},      {5, {270.5, 342}},    {6, {282, 342}},
                           {10, {102, 342}},   {14, {106.5, 159}},   {15, {106.5, 220.5}}, {16, {106.5, 282}},
                           {20, {102, 99}},    {25, {270.5, 99}},    {26, {259, 99}},      {30, {439, 99}},
                           {31, {434.5, 102}}, {35, {434.5, 220.5}}, {39, {434.5, 339}}};
    for (const auto& [field, expected] : cards)
        EXPECT_EQ(GameFieldUIUtils::cardPosition(field, {200, 300}), expected) << field;
}

} // namespace
} // namespace zoltary
