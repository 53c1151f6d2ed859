/*
 * Works out the box of a field, lays its text out and paints both. The layout is made when first
 * asked for and kept until invalidateLayout() drops it, so whatever alters the text, the wrapping
 * or the width it depends on must call that. An auto-sized box is measured from the layout, while
 * size_ holds the set size and, for centred and right-aligned boxes, the last measured width.
 */
#include "platform/text/TextField.h"

#include "platform/display/RectMath.h"
#include "platform/display/render/Canvas.h"
#include "platform/display/render/ShapePainting.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextEditor.h"
#include "platform/text/layout/TextLayout.h"

#include <cmath>

namespace zoltary {

AutoSize autoSizeNamed(std::string_view name) {
    if (name == "left")
        return AutoSize::Left;
    if (name == "center")
        return AutoSize::Center;
    return name == "right" ? AutoSize::Right : AutoSize::None;
}

const TextLayout& TextField::layout() const {
    if (!layout_) {
        // Only a box whose width does not follow its text gives the layout a width: 100 leaves 96
        // between the gutters.
        const bool fixedWidth = wordWrap_ || autoSize_ == AutoSize::None;
        const StyledText shown = editor_ ? editor_->withPreedit(*content_) : *content_;
        layout_ = std::make_unique<TextLayout>(
            shown.paragraphs(defaultFormat_), TextFormat(),
            fixedWidth ? std::optional(size_.width - 2 * GUTTER) : std::nullopt, wordWrap_);
    }
    return *layout_;
}

void TextField::invalidateLayout() {
    // Has to go first, because keepAnchor() measures the box and would otherwise see the old text.
    layout_.reset();
    keepAnchor();
    invalidateContent();
}

void TextField::keepAnchor() {
    if (wordWrap_ || autoSize_ == AutoSize::None || autoSize_ == AutoSize::Left)
        return;
    const double width = box().width;
    // When the width falls from 100 to 60 at scale 1, x grows by 40 to hold the right edge, or by
    // 20 to hold the centre. The scale turns the field's units into those of x.
    const double shrinkage = (std::exchange(size_.width, width) - width) * scaleX();
    setX(x() + (autoSize_ == AutoSize::Center ? shrinkage / 2 : shrinkage));
}

Rect TextField::box() const {
    if (autoSize_ == AutoSize::None)
        return {0, 0, size_.width, size_.height};
    // An empty entry keeps the height of a line, for its caret.
    const double height = input_ ? layout().size().height : textHeight();
    return {0, 0, wordWrap_ ? size_.width : textWidth() + 2 * GUTTER, height + 2 * GUTTER};
}

void TextField::setWidth(double width) {
    // The exchange stands last, so a negative or non-finite width is refused before it can be
    // stored.
    if (!std::isfinite(width) || width < 0 || std::exchange(size_.width, width) == width)
        return;
    // For a centred or right-aligned box without wrapping, the width only places the text: setting
    // 100 around text that measures 60 moves a right-aligned box by 40, and size_ returns to 60.
    if (wordWrap_ || autoSize_ != AutoSize::Left)
        invalidateLayout();
}

void TextField::setHeight(double height) {
    if (!std::isfinite(height) || height < 0 || std::exchange(size_.height, height) == height)
        return;
    // An auto-sized box ignores the height, but it is stored and counts once auto-size is off.
    if (autoSize_ == AutoSize::None)
        invalidateContent();
}

void TextField::setAutoSize(AutoSize autoSize) {
    if (std::exchange(autoSize_, autoSize) != autoSize)
        invalidateLayout();
}

void TextField::setWordWrap(bool wrap) {
    if (std::exchange(wordWrap_, wrap) != wrap)
        invalidateLayout();
}

void TextField::setBackground(std::optional<uint32_t> color) {
    if (std::exchange(background_, color) != color)
        invalidateContent();
}

void TextField::setBorder(std::optional<uint32_t> color) {
    if (std::exchange(border_, color) != color)
        invalidateContent();
}

double TextField::textWidth() const {
    return layout().size().width;
}

double TextField::textHeight() const {
    // The layout has a paragraph even without text, so its height can't be used for an empty
    // field.
    return length() > 0 ? layout().size().height : 0;
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines().size());
}

LineMetrics TextField::lineMetrics(int line) const {
    // A line number out of range gives the first or the last line.
    const TextLayout::Line& found = layout().lines()[std::clamp(line, 0, numLines() - 1)];
    return {found.rect.width, found.rect.height + found.leading, found.ascent,
            found.rect.height - found.ascent, found.leading};
}

int TextField::charIndexAt(Point point) const {
    return layout().characterAt(point - textOrigin());
}

Point TextField::textOrigin() const {
    // Subtracting this from a point of the field gives a point of the text, scrolling included.
    return Point{GUTTER, GUTTER} - (editor_ ? editor_->scroll() : Point());
}

std::optional<Rect> TextField::inkBounds() const {
    if (autoSize_ == AutoSize::None)
        return box();
    // Auto-sized text is not clipped, so strokes that reach beyond the box must count.
    return united(box(), Matrix().translated(GUTTER, GUTTER).mapRect(layout().inkBounds().value_or(Rect())));
}

void TextField::paintContent(Canvas& canvas) const {
    if (background_)
        canvas.fillRect(box(), toColor(*background_));
    if (border_)
        paintShape(canvas, {.rect = inflated(box(), -0.5), .stroke = {1, *border_}});

    // Saved so that the clipping ends with this field's text.
    canvas.painter().save();
    if (autoSize_ == AutoSize::None)
        canvas.clipTo(box());
    if (editor_)
        editor_->paintMarks(canvas);
    layout().paint(canvas, textOrigin());
    canvas.painter().restore();
}

} // namespace zoltary
