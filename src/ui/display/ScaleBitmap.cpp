/*
 * Resizes a picture in one of two ways. Without a grid the bitmap is simply scaled; with one,
 * redraw composes a new bitmap of the wanted size from nine cells, shown at scale 1. Both start
 * from originalBitmap_, a private copy, so repeated resizing does not add up losses.
 */
#include "ui/display/ScaleBitmap.h"

#include "platform/events/Errors.h"

#include <algorithm>
#include <array>

namespace zoltary {
namespace {

using Cuts = std::array<double, 4>;

/// The source's two fixed ends keep their lengths, as far as the whole has room for them.
Cuts targetCuts(const Cuts& source, double length) {
    // Cuts of 0, 10, 90, 100 become 0, 10, 40, 50 for a length of 50. For 15 they become 0, 10,
    // 10, 15: the middle is gone and the far end is squeezed to 5.
    const double first = std::min(source[1], length);
    return {0, first, std::max(first, length - (source[3] - source[2])), length};
}

Rect cell(const Cuts& columns, size_t column, const Cuts& rows, size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

ScaleBitmap::ScaleBitmap(const std::shared_ptr<BitmapData>& bmpData, bool smoothing,
                         std::optional<Rect> scale9Grid)
    : smoothing_(smoothing) {
    // The picture goes first, because the grid is checked against it.
    setBitmapData(bmpData);
    setScale9Grid(scale9Grid);
}

void ScaleBitmap::setBitmapData(const std::shared_ptr<BitmapData>& bmpData) {
    if (!bmpData)
        throw Error("A ScaleBitmap needs a picture");
    originalBitmap_ = bmpData->clone();
    // A grid kept from the last picture may reach beyond a smaller one, and redraw would then read
    // outside it.
    if (scale9Grid_ && !fits(*scale9Grid_))
        scale9Grid_.reset();
    Bitmap::setBitmapData(bmpData->clone());
}

void ScaleBitmap::setScale9Grid(const std::optional<Rect>& grid) {
    if (grid == scale9Grid_)
        return;
    if (grid && !fits(*grid))
        throw Error("#001 - The scale9Grid does not match the source picture", 1);
    // Measured before anything changes, so that the picture keeps its size on screen when the grid
    // comes or goes.
    const Rect shown = bounds();
    scale9Grid_ = grid;
    if (grid) {
        redraw(shown.width, shown.height);
        // The new bitmap already has the full size; an old scale left in place would stretch it a
        // second time.
        setScale(1);
    } else {
        Bitmap::setBitmapData(originalBitmap_->clone());
        stretch(shown.width, shown.height);
    }
}

void ScaleBitmap::setSize(double width, double height) {
    if (!scale9Grid_)
        return stretch(width, height);
    // A picture 100 wide with a grid 80 wide gets 20 for a width of 0, just enough for its two
    // fixed columns.
    const Size size{width >= 1 ? width : originalBitmap_->width() - scale9Grid_->width,
                    height >= 1 ? height : originalBitmap_->height() - scale9Grid_->height};
    // Drawing nine cells is costly, so an unchanged size is passed over.
    if (size != Size{bitmapData()->width(), bitmapData()->height()})
        redraw(size.width, size.height);
}

bool ScaleBitmap::fits(const Rect& grid) const {
    return grid.right() <= originalBitmap_->width() && grid.bottom() <= originalBitmap_->height();
}

void ScaleBitmap::stretch(double width, double height) {
    // Relative to the original and not to the current size, so calls do not multiply.
    setScale(width / originalBitmap_->width(), height / originalBitmap_->height());
}

void ScaleBitmap::redraw(double width, double height) {
    const Cuts columns{0, scale9Grid_->x, scale9Grid_->right(), originalBitmap_->width()};
    const Cuts rows{0, scale9Grid_->y, scale9Grid_->bottom(), originalBitmap_->height()};
    const Cuts targetColumns = targetCuts(columns, width);
    const Cuts targetRows = targetCuts(rows, height);

    auto drawing = make<BitmapData>(width, height, originalBitmap_->density());
    for (size_t column = 0; column < 3; ++column) {
        for (size_t row = 0; row < 3; ++row) {
            const Rect from = cell(columns, column, rows, row);
            const Rect to = cell(targetColumns, column, targetRows, row);
            // Cells are empty where the grid touches the picture's edge, or where the target has
            // no room for the middle.
            if (!from.isEmpty() && !to.isEmpty())
                drawing->draw(*originalBitmap_, from, to, smoothing_);
        }
    }
    Bitmap::setBitmapData(std::move(drawing));
}

} // namespace zoltary
