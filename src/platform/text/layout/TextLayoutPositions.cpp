/*
 * Translates between points, text positions and rectangles for a finished layout. Searches by
 * position rely on blocks and lines being stored in ascending order, the first beginning at 0. Qt
 * counts positions from the start of a paragraph, so `offset` is subtracted on the way in and
 * added on the way out.
 */
#include "platform/text/layout/TextLayout.h"

#include "platform/text/layout/Typefaces.h"

#include <algorithm>

namespace zoltary {

double TextLayout::Line::xOf(int position) const {
    return rect.x + shaped.cursorToX(position - offset) / FONT_ZOOM;
}

const TextLayout::Block& TextLayout::blockOf(int position) const {
    return *std::prev(std::ranges::upper_bound(blocks_, std::max(0, position), {}, &Block::offset));
}

// Where a line wraps, the position belongs to the later line: with lines beginning at 0 and 5,
// position 5 gives the second. Negative positions count as 0.
const TextLayout::Line& TextLayout::lineOf(int position) const {
    return *std::prev(std::ranges::upper_bound(lines_, std::max(0, position), {}, &Line::begin));
}

// A point above the text gets the first line, one between two lines the lower, and one below all
// the last. There must be at least one line.
const TextLayout::Line& TextLayout::lineAt(double y) const {
    const auto found = std::ranges::find_if(lines_, [=](const Line& line) { return y < line.rect.bottom(); });
    return found == lines_.end() ? lines_.back() : *found;
}

int TextLayout::characterAt(Point point) const {
    if (lines_.empty() || !lineAt(point.y).rect.contains(point))
        return -1;
    const Line& line = lineAt(point.y);
    return line.offset +
           line.shaped.xToCursor((point.x - line.rect.x) * FONT_ZOOM, QTextLine::CursorOnCharacter);
}

// The clamp lets a point left of the line give its beginning and one far to the right its end.
int TextLayout::positionAt(Point point) const {
    const Line& line = lineAt(point.y);
    return line.offset +
           line.shaped.xToCursor(std::clamp(point.x - line.rect.x, 0.0, line.rect.width + 100) * FONT_ZOOM);
}

int TextLayout::neighbour(int position, bool forward) const {
    const Block& block = blockOf(position);
    const int inside = position - block.offset;
    const int next =
        forward ? block.shaped->nextCursorPosition(inside) : block.shaped->previousCursorPosition(inside);
    // At the edge of a paragraph Qt returns the same position, so a step of one unit crosses into
    // the next paragraph: from 3, the end of "abc", to 4.
    const int step = next != inside ? next - inside : forward ? 1 : -1;
    return std::clamp(position + step, 0, lines_.back().end());
}

Rect TextLayout::caretRect(int position) const {
    const Line& line = lineOf(position);
    return {line.xOf(position), line.rect.y, 0, line.rect.height};
}

std::vector<Rect> TextLayout::rangeRects(int begin, int end) const {
    std::vector<Rect> rects;
    for (const Line& line : lines_) {
        const int first = std::max(begin, line.begin());
        const int last = std::min(end, line.end());
        // Also skips everything for an empty range, and for one that covers just the unit between
        // paragraphs.
        if (first >= last)
            continue;
        const double from = line.xOf(first);
        const double to = line.xOf(last);
        // In right-to-left runs the later position can lie further left.
        rects.push_back({std::min(from, to), line.rect.y, std::abs(to - from), line.rect.height});
    }
    return rects;
}

} // namespace zoltary
