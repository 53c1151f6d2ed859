#pragma once

#include "platform/display/Geometry.h"

namespace zoltary {

/// In the order of the fields. A corner belongs to the row that it begins.
enum class BoardRow { Bottom, Left, Top, Right };

/// Where things lie on the board, a square of 741 units with field 0 in its bottom right corner.
struct GameFieldUIUtils {
    /// A tile of the bottom row. A corner is a square of sizeH.
    static constexpr double sizeW = 57;
    static constexpr double sizeH = 99;
    static constexpr double GAP = 3;
    static constexpr int ROW_LENGTH = 10;
    static constexpr double BOARD_SIZE = 2 * sizeH + (ROW_LENGTH - 1) * sizeW + ROW_LENGTH * GAP;

    static BoardRow rowOf(int index) { return static_cast<BoardRow>(index / ROW_LENGTH); }
    static bool isCorner(int index) { return index % ROW_LENGTH == 0; }
    /// Whether the field's tile lies on its side: those of the left and the right row, but for the corners.
    static bool isSideways(int index);

    /// The centre of a field.
    static void setPositionByIndex(int index, Point& fillPoint);
    /// Where the centre of a token stands on a field. Slot 0 is the nearest to the middle of the board.
    static void setPositionByIndexForPlayer(int playerIndex, int index, Point& fillPoint);

    static Point centreOf(int index);
    /// The top left corner of a field's card, which opens toward the inside of the board.
    static Point cardPosition(int index, Size card);
};

} // namespace zoltary
