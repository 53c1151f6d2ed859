#pragma once

#include "platform/display/Geometry.h"
#include "platform/text/RichText.h"

#include <QTextLayout>

namespace zoltary {

class Canvas;

/// Paragraphs broken into lines, in units. A position counts UTF-16 units through all paragraphs, with one
/// for each picture and one between two paragraphs.
class TextLayout {
public:
    struct Line {
        QTextLine shaped;
        /// Where the line's paragraph begins.
        int offset;
        Rect rect;
        double ascent;
        double leading;

        int begin() const { return offset + shaped.textStart(); }
        int end() const { return begin() + shaped.textLength(); }
        double xOf(int position) const;
    };

    /// Lines are aligned in `width`, or without one in the longest of them.
    TextLayout(const std::vector<RichParagraph>& paragraphs, const TextFormat& base,
               std::optional<double> width, bool wrap);

    Size size() const { return size_; }
    /// Around all that may be drawn, which for accents and foreign glyphs is more than the lines.
    std::optional<Rect> inkBounds() const { return ink_; }
    const std::vector<Line>& lines() const { return lines_; }

    /// The character under the point, or -1.
    int characterAt(Point point) const;
    /// The nearest place for a caret.
    int positionAt(Point point) const;
    /// The place one character further on or back, where a character may be several units.
    int neighbour(int position, bool forward) const;
    const Line& lineOf(int position) const;
    /// Has no width.
    Rect caretRect(int position) const;
    /// One for each line that the range touches.
    std::vector<Rect> rangeRects(int begin, int end) const;

    void paint(Canvas& canvas, Point origin) const;

private:
    struct Block {
        std::unique_ptr<QTextLayout> shaped;
        int offset;
        TextFormat format;
    };

    void addParagraph(const RichParagraph& paragraph, const TextFormat& format,
                      std::optional<double> wrapWidth);
    void align(double width);
    const Block& blockOf(int position) const;
    const Line& lineAt(double y) const;

    std::vector<Block> blocks_;
    std::vector<Line> lines_;
    Size size_;
    std::optional<Rect> ink_;
    /// Where the next line goes.
    double top_ = 0;
};

} // namespace zoltary
