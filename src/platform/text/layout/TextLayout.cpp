/*
 * Breaks rich paragraphs into lines, places them and paints them. The constructor lays out each
 * paragraph in turn through addParagraph(), which has fill() hand the text and fonts to Qt and
 * then stacks the resulting lines at `top_`. Only then does align() shift the lines, because
 * without a given width it needs the longest of all. Qt works in sizes enlarged by FONT_ZOOM,
 * while the stored rectangles are in plain units, so each crossing between the two multiplies or
 * divides by it.
 */
#include "platform/text/layout/TextLayout.h"

#include "platform/display/RectMath.h"
#include "platform/display/render/Canvas.h"
#include "platform/text/layout/Typefaces.h"

#include <QFontMetricsF>

namespace zoltary {
namespace {

constexpr double UNBOUNDED = 1e5;
constexpr double TAB_STOP = 36;
/// Holds the place of a picture, unseen. It is an ideograph, so a line may break on either side of it.
constexpr QChar PLACEHOLDER(0x4E00);

/// The part of a paragraph that one span takes, and how high it stands.
struct Extent {
    // In UTF-16 units from the start of the paragraph, with `end` excluded.
    int begin;
    int end;
    double fontSize;
    double pictureSize;
};

// Makes a placeholder exactly as wide as its picture by adding the difference as letter spacing.
// For a picture of 16 units, 320 pixels are wanted; if the glyph advances 240, the spacing is 80.
// Kerning is off so that neighbours cannot alter that width, and the glyph is drawn with an alpha
// of 0.
QTextCharFormat characterFormat(const RichSpan& span, const TextFormat& format) {
    QFont font = fontOf(format);
    if (span.picture) {
        font.setKerning(false);
        font.setLetterSpacing(QFont::AbsoluteSpacing, span.pictureSize * FONT_ZOOM -
                                                          QFontMetricsF(font).horizontalAdvance(PLACEHOLDER));
    }
    QTextCharFormat result;
    result.setFont(font);
    result.setForeground(toColor(format.color.value_or(0), span.picture ? 0 : 1));
    return result;
}

std::vector<Extent> fill(QTextLayout& layout, const RichParagraph& paragraph, const TextFormat& base) {
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    std::vector<Extent> extents;
    for (const RichSpan& span : paragraph.spans) {
        const TextFormat format = base.with(span.format);
        const auto begin = static_cast<int>(text.size());
        // A line separator breaks the line without starting a new paragraph, and like the line
        // feed it takes one unit, so positions still match the source text.
        text += span.picture ? PLACEHOLDER
                             : QString::fromStdString(span.text).replace('\n', QChar::LineSeparator);
        const auto end = static_cast<int>(text.size());
        ranges.push_back({begin, end - begin, characterFormat(span, format)});
        extents.push_back({begin, end, fontSize(format), span.picture ? span.pictureSize : 0});
    }
    layout.setText(text);
    layout.setFont(fontOf(base));
    layout.setFormats(ranges);
    return extents;
}

// The indent applies to the first line of a paragraph only.
double leftInset(const TextFormat& format, const QTextLine& line) {
    return format.leftMargin.value_or(0) + (line.lineNumber() == 0 ? format.indent.value_or(0) : 0);
}

} // namespace

TextLayout::TextLayout(const std::vector<RichParagraph>& paragraphs, const TextFormat& base,
                       std::optional<double> width, bool wrap) {
    for (const RichParagraph& paragraph : paragraphs)
        addParagraph(paragraph, base.with(paragraph.format), wrap ? width : std::nullopt);
    align(width.value_or(size_.width));
}

void TextLayout::addParagraph(const RichParagraph& paragraph, const TextFormat& format,
                              std::optional<double> wrapWidth) {
    // The extra 1 is the unit between paragraphs: after "abc" at 0 to 3, the next paragraph begins
    // at 4.
    const int offset = lines_.empty() ? 0 : lines_.back().end() + 1;
    if (!lines_.empty())
        top_ += paragraph.spaceBefore;
    // Each QTextLine refers to its QTextLayout, so the layout lives on the heap, where it keeps
    // its address when `blocks_` grows.
    QTextLayout& layout =
        *blocks_.emplace_back(Block{std::make_unique<QTextLayout>(), offset, format}).shaped;
    const std::vector<Extent> extents = fill(layout, paragraph, format);

    // Qt sets every line to the left or justifies it; centre and right are left to align(), as the
    // final width may not be known yet. Text that does not wrap is never justified, since its
    // lines are UNBOUNDED wide.
    QTextOption option((wrapWidth && format.align == TextAlign::Justify ? Qt::AlignJustify : Qt::AlignLeft) |
                       Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(TAB_STOP * FONT_ZOOM);
    if (!wrapWidth)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const double inset = leftInset(format, line);
        // Margins wider than the available width still leave a line width of 1, so that layout
        // goes on.
        const double margins = inset + format.rightMargin.value_or(0);
        // The hair's breadth lets a text fit the very width that it measures.
        line.setLineWidth(std::clamp(wrapWidth.value_or(UNBOUNDED) - margins + 0.01, 1.0, UNBOUNDED) *
                          FONT_ZOOM);

        // The largest font and picture that overlap this line decide its height.
        double size = 0;
        double pictureSize = 0;
        for (const Extent& extent : extents) {
            if (extent.begin < line.textStart() + line.textLength() && extent.end > line.textStart()) {
                size = std::max(size, extent.fontSize);
                pictureSize = std::max(pictureSize, extent.pictureSize);
            }
        }
        // A line without characters, as in an empty paragraph, overlaps no extent and takes the
        // paragraph's own size.
        if (size == 0)
            size = fontSize(format);
        // At size 12 the height is 14.04 with the baseline 11.4 down. A picture of 16 raises the
        // height to 16 and the baseline to 13.36, so the room below the baseline stays 2.64.
        const double height = std::max(size * (FONT_ASCENT + FONT_DESCENT), pictureSize);
        const double leading = format.leading.value_or(0);
        const Rect rect{inset, top_, line.naturalTextWidth() / FONT_ZOOM, height};
        lines_.push_back({line, offset, rect, height - size * FONT_DESCENT, leading});
        // Taken before `top_` moves on, so the total height leaves out the leading and spacing
        // after the last line.
        size_ = {std::max(size_.width, rect.width + margins), rect.bottom()};
        // Without a picture or leading, the step is size times `lineHeight`: at 12 and 1.5 it is
        // 14.04 + 3.96 = 18. A taller picture adds its surplus.
        top_ += height + leading + size * (paragraph.lineHeight - FONT_ASCENT - FONT_DESCENT);
    }
    layout.endLayout();
    top_ += paragraph.spaceAfter;
}

void TextLayout::align(double width) {
    for (Line& line : lines_) {
        const TextFormat& format = blockOf(line.offset).format;
        // With a width of 200, a right margin of 10 and a line ending at 130, 60 are spare, and
        // centring moves the line by 30. A line that is too long has nothing to spare and stays
        // where it is.
        const double spare = std::max(0.0, width - format.rightMargin.value_or(0) - line.rect.right());
        if (format.align == TextAlign::Center)
            line.rect.x += spare / 2;
        else if (format.align == TextAlign::Right)
            line.rect.x += spare;
        Rect drawn = line.rect;
        // Qt has stretched a justified line past its natural width, which `rect` still holds, so
        // the ink must cover the rest.
        drawn.width += format.align == TextAlign::Justify ? spare : 0;
        ink_ = united(ink_, inflated(drawn, line.rect.height / 4));
    }
}

void TextLayout::paint(Canvas& canvas, Point origin) const {
    const Rect visible = canvas.visibleArea();
    QPainter& painter = canvas.painter();
    for (const Line& line : lines_) {
        // The same allowance as in align(), so a line is not skipped while its accents may still
        // show.
        const Rect reach = inflated(line.rect, line.rect.height / 4);
        if (origin.y + reach.bottom() < visible.y || origin.y + reach.y > visible.bottom())
            continue;
        // Shrinks the enlarged glyphs first, then moves the origin to the line's baseline.
        const Matrix atBaseline =
            Matrix()
                .scaled(1 / FONT_ZOOM, 1 / FONT_ZOOM)
                .translated(origin.x + line.rect.x, origin.y + line.rect.y + line.ascent);
        Matrix matrix = atBaseline.then(canvas.matrix());
        // Rounds the baseline to a pixel row after all transforms, and only where `b` is 0.
        if (matrix.b == 0)
            matrix.ty = nearestPixel(matrix.ty);
        painter.setTransform(toQt(matrix));
        // Qt draws from the top of its own line, so its ascent is taken off to put the baseline at
        // the origin.
        line.shaped.draw(&painter, {0, -line.shaped.ascent()});
    }
    // Later drawing on this painter expects the canvas's own matrix.
    painter.setTransform(toQt(canvas.matrix()));
}

} // namespace zoltary
