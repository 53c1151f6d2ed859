/*
 * Wraps a text field and puts off the costly changes. Format and size setters only record the new
 * values and raise a flag; update() applies them together, once a step. The text itself goes to
 * the field at once. Style settings come in through the same setters, by the keys bound in
 * buildStyleSheet().
 */
#include "ui/text/Text.h"

#include <utility>

namespace zoltary {

Text::Text(std::shared_ptr<Style> style, const std::string& text)
    : UIComponent(std::move(style)), oldText_(text) {
    width_ = 100;
    height_ = 20;
    textField->setText(text);
}

void Text::buildStyleSheet() {
    addStyleSheet("font", &Text::setFont);
    addStyleSheet("textSize", &Text::setTextSize);
    addStyleSheet("textAlign", &Text::setTextAlign);
    addStyleSheet("textColor", &Text::setTextColor);
    addStyleSheet("width", &Text::setWidth);
    addStyleSheet("height", &Text::setHeight);
    addStyleSheet("autoSize", &Text::setAutoSize);
    addStyleSheet("leading", &Text::setLeading);
    addStyleSheet("bold", &Text::setBold);
}

void Text::initialize() {
    textField->addEventListener(KeyEvent::KEY_DOWN, {this, &Text::onKeyDown});
}

void Text::destroy() {
    UIComponent::destroy();
    // Names the same object and method as initialize(), so that it matches the listener added
    // there.
    textField->removeEventListener(KeyEvent::KEY_DOWN, {this, &Text::onKeyDown});
}

void Text::setText(const Caption& caption) {
    const std::string text = caption.text();
    // The words are compared and not the captions, so a computed caption that gives the same text
    // leaves the field alone.
    if (text == oldText_.text() && caption.isMarkup() == oldText_.isMarkup())
        return;
    // Keeps the words as they are now; a computed caption is not asked again until the next
    // setText().
    oldText_ = caption.isMarkup() ? ownMarkup(text) : Caption(text);
    if (caption.isMarkup())
        textField->setHtmlText(text);
    else
        textField->setText(text);
}

double Text::width() const {
    // Without auto size this is the width asked for, even before update() has passed it on;
    // otherwise the text's own.
    return textField->autoSize() == AutoSize::None ? width_ : textField->textWidth();
}

double Text::height() const {
    return textField->autoSize() == AutoSize::None ? height_ : textField->textHeight();
}

void Text::setWidth(double width) {
    // `|=` keeps a change that is still waiting: 100 to 120 raises the flag, and setting 120 again
    // does not lower it.
    invaildSize_ |= std::exchange(width_, width) != width;
}

void Text::setHeight(double height) {
    invaildSize_ |= std::exchange(height_, height) != height;
}

void Text::changeFormat(const TextFormat& changes) {
    // Merged into what was set before, so that several changes in one step reach the field as one
    // format.
    format_ = format_.with(changes);
    invalidFormat_ = true;
}

void Text::setMouseInteraction(bool enabled) {
    UIComponent::setMouseInteraction(enabled);
    textField->setSelectable(enabled);
}

void Text::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    // The flag is lowered before the call, so a change made during it waits for the next update.
    if (std::exchange(invalidFormat_, false))
        textField->applyFormat(format_);
    if (std::exchange(invaildSize_, false))
        textField->setSize(width_, height_);
}

void Text::onKeyDown(const KeyEvent& event) {
    // Sends the whole text on Enter; other keys are left to the field.
    if (event.keyCode == KeyEvent::ENTER)
        dispatchEvent(TextEvent(text()));
}

} // namespace zoltary
