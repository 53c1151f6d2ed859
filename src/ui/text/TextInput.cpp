/*
 * Keeps the entered text in text_ apart from what the field displays, which is either that entry
 * or a hint standing in for an empty one. Both setText() and the field's change event cut the text
 * to maxSize before it is stored. Gaining focus swaps the hint for the empty entry, and losing it
 * brings the hint back. While the object is on the stage, it listens to presses anywhere there, to
 * place the caret or to give up the focus.
 */
#include "ui/text/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/text/Utf.h"
#include "ui/components/Chores.h"
#include "ui/text/Font.h"

namespace zoltary {

void TextInput::construct() {
    textField->setInput(true);
    textField->setSize(100, 50);
    textField->applyFormat({.font = Font::STANDART_BOLD, .size = fontSize_});
    addChild(textField);
    showHintIfEmpty();

    textField->addEventListener(FocusEvent::FOCUS_IN, {this, &TextInput::onFocusIn});
    textField->addEventListener(FocusEvent::FOCUS_OUT, {this, &TextInput::showHintIfEmpty});
    textField->addEventListener(Event::CHANGE, {this, &TextInput::onTextChange});
    addEventListener(ADDED_TO_STAGE, {this, &TextInput::onAttached});
    addEventListener(REMOVED_FROM_STAGE, {this, &TextInput::onDetached});
}

void TextInput::setText(const std::string& text) {
    if (text == text_)
        return;
    // The limit may leave less than was passed, so the field is filled from text_ and not from the
    // argument.
    text_ = limited(text);
    showEntry();
    showHintIfEmpty();
}

void TextInput::setHintText(const std::string& hint) {
    hintText_ = hint;
    showHintIfEmpty();
}

void TextInput::setHintColor(uint32_t color) {
    hintColor_ = color;
    // While an entry shows, the new colour is only stored and appears with the next hint.
    if (showsHint_)
        textField->setTextColor(color);
}

void TextInput::setFontSize(double size) {
    fontSize_ = size;
    textField->applyFormat({.size = size});
}

std::string TextInput::limited(const std::string& text) const {
    // The signed difference is negative for a short text instead of wrapping round. With maxSize
    // 2500, a text of 2503 units has an excess of 3 and loses its first three.
    const auto excess = static_cast<int64_t>(utf16Length(text)) - maxSize;
    return excess > 0 ? utf16Substring(text, excess) : text;
}

void TextInput::showHintIfEmpty() {
    if (!text_.empty() || textField->hasFocus())
        return;
    showsHint_ = true;
    textField->setTextColor(hintColor_);
    textField->setText(hintText_);
}

void TextInput::showEntry() {
    showsHint_ = false;
    textField->setTextColor(textColor_);
    textField->setText(text_);
    textField->setSelection(textField->length(), textField->length());
}

void TextInput::onAttached() {
    onPress(Stage::instance(), {this, &TextInput::onStagePress});
}

void TextInput::onDetached() {
    offPress(Stage::instance(), {this, &TextInput::onStagePress});
}

void TextInput::onStagePress(const PointerEvent& event) {
    if (event.target() == this || event.target() == textField.get()) {
        textField->requestSoftKeyboard();
        const int character = textField->charIndexAt(textField->globalToLocal(event.stagePoint()));
        // A press that hits no character puts the caret after the last one.
        const int caret = character < 0 ? textField->length() : character;
        textField->setSelection(caret, caret);
    } else if (textField->hasFocus()) {
        Stage::instance().setFocus(nullptr);
    }
}

void TextInput::onFocusIn() {
    // An entry that is not empty already shows, and rewriting it would move the caret to its end.
    if (text_.empty())
        showEntry();
}

void TextInput::onTextChange() {
    const std::string entered = textField->text();
    // The hint displayed in the field must not be stored as if the user had entered it.
    if (entered == hintText_ && !entered.empty())
        return;
    text_ = limited(entered);
    if (text_ != entered)
        showEntry();
}

} // namespace zoltary
