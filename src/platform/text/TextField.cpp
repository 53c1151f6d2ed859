/*
 * Holds the content and default format of a field and converts between UTF-8 outside and UTF-16
 * inside. Changes of text or of its formats after construction meet in setContent(), which refits
 * the selection and drops the layout. The editor is made on first need; until then the caret and
 * selection read as 0.
 */
#include "platform/text/TextField.h"

#include "platform/display/Stage.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextEditor.h"
#include "platform/text/Utf.h"
#include "platform/text/layout/TextLayout.h"

namespace zoltary {

TextField::TextField() : content_(std::make_unique<StyledText>()) {}

TextField::TextField(const std::string& text, const TextFormat& format)
    : content_(std::make_unique<StyledText>(toUtf16(text), format)), defaultFormat_(format),
      autoSize_(AutoSize::Left), selectable_(false) {
    setMouseEnabled(false);
}

// Defined here because the header only declares the types behind the unique pointers, and deleting
// them needs their full definitions.
TextField::~TextField() = default;

std::string TextField::text() const {
    return fromUtf16(content_->text());
}

int TextField::length() const {
    return content_->length();
}

void TextField::setText(const std::string& text) {
    setContent({toUtf16(text), defaultFormat_});
}

void TextField::setHtmlText(const std::string& markup) {
    setContent(StyledText::fromHtml(toUtf16(markup), defaultFormat_));
}

void TextField::setContent(StyledText content) {
    // Setting equal text and formats again keeps the layout and the selection.
    if (content == *content_)
        return;
    *content_ = std::move(content);
    // Must come before the layout is dropped: invalidateLayout() may measure the new text at once,
    // and that puts composed text in at the caret.
    if (editor_)
        editor_->fitSelection();
    invalidateLayout();
}

void TextField::setDefaultTextFormat(const TextFormat& changes) {
    const TextFormat before = std::exchange(defaultFormat_, defaultFormat_.with(changes));
    // Present text has its own formats, but an empty field takes the height of its line from the
    // default.
    if (before != defaultFormat_ && length() == 0)
        invalidateLayout();
}

void TextField::setTextFormat(const TextFormat& changes, int begin, int end) {
    // Any negative end means the end of the text.
    setContent(content_->restyled(begin, end < 0 ? length() : end, changes));
}

void TextField::applyFormat(const TextFormat& changes) {
    setDefaultTextFormat(changes);
    setTextFormat(changes);
}

TextFormat TextField::textFormatAt(int index) const {
    const TextFormat* format = content_->formatAt(index);
    return format ? *format : defaultFormat_;
}

TextEditor& TextField::editor() {
    if (!editor_)
        editor_ = std::make_unique<TextEditor>(*this);
    return *editor_;
}

void TextField::setInput(bool input) {
    // An auto-sized box without text is a line high only for an input, so this can change its
    // size.
    if (std::exchange(input_, input) != input)
        invalidateLayout();
}

void TextField::setSelectable(bool selectable) {
    if (std::exchange(selectable_, selectable) != selectable && hasFocus())
        invalidateContent();
}

void TextField::setRestrict(const std::string& allowed) {
    editor().allowed = toUtf16(allowed);
}

void TextField::setMaxChars(int maxChars) {
    editor().maxChars = maxChars;
}

int TextField::caretIndex() const {
    return editor_ ? editor_->caret() : 0;
}

int TextField::selectionBeginIndex() const {
    return editor_ ? editor_->begin() : 0;
}

int TextField::selectionEndIndex() const {
    return editor_ ? editor_->end() : 0;
}

void TextField::setSelection(int begin, int end) {
    // The first position becomes the anchor and the second the caret. They may come in either
    // order or lie outside the text, as the editor clamps them.
    editor().select(begin, end);
}

void TextField::replaceText(int begin, int end, const std::string& text) {
    // The new text gets the default format, not that of its surroundings.
    setContent(content_->replaced(begin, end, {toUtf16(text), defaultFormat_}));
}

void TextField::replaceSelectedText(const std::string& text) {
    // Counts from the end, since the new text can shrink when its line ends are unified. With a
    // length of 10 and 2 to 5 selected, 5 units follow; after "ab" goes in, the length is 9 and
    // the caret lands at 4.
    const int after = length() - selectionEndIndex();
    replaceText(selectionBeginIndex(), selectionEndIndex(), text);
    setSelection(length() - after, length() - after);
}

bool TextField::hasFocus() const {
    return Stage::instance().focus() == this;
}

void TextField::requestSoftKeyboard() {
    // A field that has the focus already only announces the text entry again.
    if (hasFocus())
        Stage::instance().dispatchEvent(Stage::TEXT_ENTRY_CHANGE);
    else
        Stage::instance().setFocus(this);
}

} // namespace zoltary
