#include "gameui/gamefield/board/GameFieldUIUtils.h"

namespace zoltary {

namespace {

using Board = GameFieldUIUtils;

constexpr double TOKEN_SPACING = 20;
constexpr int MIDDLE_SLOT = 2;
constexpr double MIDDLE = Board::BOARD_SIZE / 2;

/// Takes a point of the bottom row to the same spot of another row.
Point turnedTo(BoardRow row, Point point) {
    for (int turn = 0; turn < static_cast<int>(row); ++turn)
        point = {Board::BOARD_SIZE - point.y, point.x};
    return point;
}

Point bottomRowCentre(int step) {
    constexpr double LINE = Board::BOARD_SIZE - Board::sizeH / 2;
    if (step == 0)
        return {LINE, LINE};
    return {MIDDLE + (Board::ROW_LENGTH / 2 - step) * (Board::sizeW + Board::GAP), LINE};
}

/// Along its row a card is flush with the tile's outer edge, and so reaches toward the middle of the row.
double alongRow(double tileCentre, double cardExtent) {
    if (tileCentre < MIDDLE)
        return tileCentre - Board::sizeW / 2;
    if (tileCentre > MIDDLE)
        return tileCentre + Board::sizeW / 2 - cardExtent;
    return tileCentre - cardExtent / 2;
}

} // namespace

bool GameFieldUIUtils::isSideways(int index) {
    return !isCorner(index) && (rowOf(index) == BoardRow::Left || rowOf(index) == BoardRow::Right);
}

Point GameFieldUIUtils::centreOf(int index) {
    return turnedTo(rowOf(index), bottomRowCentre(index % ROW_LENGTH));
}

void GameFieldUIUtils::setPositionByIndex(int index, Point& fillPoint) {
    fillPoint = centreOf(index);
}

void GameFieldUIUtils::setPositionByIndexForPlayer(int playerIndex, int index, Point& fillPoint) {
    const Point outward{0, (playerIndex - MIDDLE_SLOT) * TOKEN_SPACING};
    fillPoint = turnedTo(rowOf(index), bottomRowCentre(index % ROW_LENGTH) + outward);
}

Point GameFieldUIUtils::cardPosition(int index, Size card) {
    // A corner borrows the place of its neighbour on the top or bottom row.
    if (isCorner(index))
        index += rowOf(index) == BoardRow::Bottom || rowOf(index) == BoardRow::Top ? 1 : -1;

    const Point centre = centreOf(index);
    switch (rowOf(index)) {
    case BoardRow::Bottom:
        return {alongRow(centre.x, card.width), centre.y - sizeH / 2 - card.height};
    case BoardRow::Left:
        return {centre.x + sizeW, alongRow(centre.y, card.height)};
    case BoardRow::Top:
        return {alongRow(centre.x, card.width), centre.y + sizeH / 2};
    default:
        return {centre.x - sizeW - card.width, alongRow(centre.y, card.height)};
    }
}

} // namespace zoltary
