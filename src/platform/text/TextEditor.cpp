/*
 * Keeps the caret, the selection and the text still being composed for one field, and paints the
 * first two. Composed text is no part of the field's content: withPreedit() puts it in for the
 * layout only, so a change to it must drop the layout. Moves of the caret end in showCaret(),
 * which lights it, restarts the blinking and tells the stage.
 */
#include "platform/text/TextEditor.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Canvas.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf.h"
#include "platform/text/layout/TextLayout.h"

namespace zoltary {
namespace {

constexpr double BLINK_MILLISECONDS = 530;
constexpr double CARET_WIDTH = 1;
constexpr uint32_t SELECTION_COLOR = 0x3C9BE6;

/// The least change of `scroll` that brings a stretch of the content into a window.
double scrolledTo(double scroll, double from, double to, double window, double content) {
    // Leaves no gap after the content: at a length of 100 and a window of 40, a scroll of 80 drops
    // to 60.
    scroll = std::min(scroll, std::max(content, to) - window);
    // From there, a stretch of 30 to 40 pulls the scroll back to 30. The start of the stretch wins
    // when it is larger than the window.
    return std::max(0.0, std::min(std::max(scroll, to - window), from));
}

} // namespace

TextEditor::TextEditor(TextField& field)
    : field_(field), blinkTimer_(Timer::Mode::Repeating, BLINK_MILLISECONDS, {this, &TextEditor::blink}) {}

void TextEditor::select(int anchor, int caret) {
    const auto before = std::pair(anchor_, caret_);
    anchor_ = anchor;
    caret_ = caret;
    fitSelection();
    // Compared after the fitting, so a request that ends at the same place causes no repaint and
    // no event.
    if (before != std::pair(anchor_, caret_))
        showCaret();
}

void TextEditor::fitSelection() {
    const std::u16string text = field_.content_->text();
    for (int* position : {&anchor_, &caret_}) {
        *position = std::clamp(*position, 0, static_cast<int>(text.size()));
        // A position between the halves of a surrogate pair moves in front of the pair. Reading at
        // the very end is allowed and gives the terminating zero.
        if (*position > 0 && QChar::isLowSurrogate(text[*position]))
            --*position;
    }
}

void TextEditor::setFocused(bool focused) {
    // Comes before the flag changes, so the blinking that showCaret() may restart here is stopped
    // below when the focus goes.
    setPreedit({}, 0);
    focused_ = focused;
    caretLit_ = true;
    focused ? blinkTimer_.restart() : blinkTimer_.stop();
    field_.invalidateContent();
}

void TextEditor::pointAt(Point point, bool extend) {
    // The layout holds the composed text too, so that has to go before a point can be turned into
    // a position in the content.
    setPreedit({}, 0);
    const int position = field_.layout().positionAt(point - field_.textOrigin());
    select(extend ? anchor_ : position, position);
}

void TextEditor::setPreedit(const std::string& text, int cursor) {
    if (!field_.isInput() || (text.empty() && preedit_.empty()))
        return;
    // edit() sends an event, and a listener may let go of the field, which owns this editor.
    const auto held = field_.keepAlive();
    // Composed text takes the place of the selection, which is therefore deleted at the start and
    // not when the text is entered.
    if (!text.empty() && begin() != end())
        edit({});
    preedit_ = toUtf16(text);
    preeditCursor_ = std::clamp(cursor, 0, static_cast<int>(preedit_.size()));
    field_.invalidateLayout();
    showCaret();
}

StyledText TextEditor::withPreedit(const StyledText& content) const {
    return content.replaced(caret_, caret_, {preedit_, field_.defaultTextFormat().with({.underline = true})});
}

void TextEditor::showCaret() {
    if (!focused_)
        return;
    caretLit_ = true;
    blinkTimer_.restart();
    field_.invalidateContent();
    Stage::instance().dispatchEvent(Stage::TEXT_ENTRY_CHANGE);
}

void TextEditor::blink() {
    caretLit_ = !caretLit_;
    if (field_.isInput())
        field_.invalidateContent();
}

Rect TextEditor::caretInText() const {
    // In the layout the composed text starts at caret_, so its own cursor is added.
    Rect caret = field_.layout().caretRect(caret_ + preeditCursor_);
    caret.width = CARET_WIDTH;
    return caret;
}

Rect TextEditor::caretRect() const {
    const Point origin = field_.textOrigin();
    return Matrix().translated(origin.x, origin.y).mapRect(caretInText());
}

// Works from the last result, so the text moves only when the caret would leave the window.
// Without focus, or in a box that fits its text, it goes back to the start.
Point TextEditor::scroll() const {
    if (!focused_ || field_.autoSize() != AutoSize::None)
        return scroll_ = {};
    const Rect caret = caretInText();
    const Size text = field_.layout().size();
    const Size window{field_.size_.width - 2 * TextField::GUTTER,
                      field_.size_.height - 2 * TextField::GUTTER};
    scroll_.x = field_.wordWrap() ? 0 : scrolledTo(scroll_.x, caret.x, caret.x, window.width, text.width);
    scroll_.y = scrolledTo(scroll_.y, caret.y, caret.bottom(), window.height, text.height);
    return scroll_;
}

void TextEditor::paintMarks(Canvas& canvas) const {
    if (!focused_)
        return;
    const Point origin = field_.textOrigin();
    for (const Rect& rect : field_.layout().rangeRects(begin(), end()))
        canvas.fillRect(Matrix().translated(origin.x, origin.y).mapRect(rect), toColor(SELECTION_COLOR, 0.5));
    if (field_.isInput() && caretLit_ && begin() == end())
        canvas.fillRect(caretRect(), toColor(field_.textColor()));
}

} // namespace zoltary
