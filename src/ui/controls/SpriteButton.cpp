/*
 * Builds a button from a symbol and a caption laid over it. The background decides the button's
 * size and the label is fitted into that, so a new caption or background scale ends in a relayout.
 * Both setters work on the children, which createChildren must have made.
 */
#include "ui/controls/SpriteButton.h"

#include "ui/components/Chores.h"
#include "ui/text/TextFieldUtil.h"

namespace zoltary {

SpriteButton::SpriteButton(std::string bgPath, Caption label, TextFormat textStyle)
    : Button(Sound::Click), bgPath(std::move(bgPath)), label_(std::move(label)),
      textStyle(std::move(textStyle)) {}

void SpriteButton::createChildren() {
    background = createSymbol(bgPath);
    labelView = TextFieldUtil::createTextField(label_, textStyle);
}

void SpriteButton::updateDisplayList() {
    addChild(background);
    addChild(labelView);
}

void SpriteButton::layoutChildren() {
    Button::layoutChildren();
    setSize(background->width(), background->height());
    labelView->fitWidth(labelRoom(width_));
    // The box starts at 1, which puts the label one unit below the true middle.
    centreIn(labelView, {0, 1, width_, height_});
}

void SpriteButton::setLabel(Caption label) {
    label_ = std::move(label);
    labelView->setCaption(label_);
    relayout();
}

void SpriteButton::setDisabled(bool disabled) {
    disabled_ = disabled;
    setMouseInteraction(!disabled);
    // A text style without a colour falls back to black when the button is enabled.
    labelView->setTextColor(disabled ? disabledColor : textStyle.color.value_or(0));
}

void SpriteButton::scaleBackground(double scaleX, double scaleY) {
    background->setScale(scaleX, scaleY);
    relayout();
}

} // namespace zoltary
