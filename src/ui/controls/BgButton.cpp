/*
 * Shows a label centred on a picture and keeps the label's format apart from the field that
 * displays it. Style setters run before the field exists and only fill format_; createChildren()
 * then builds the field from it, and later changes go to both. Changes of size or text mark the
 * layout, and the next update centres the label again, while setBackground() lays out at once.
 */
#include "ui/controls/BgButton.h"

#include "ui/text/TextFieldUtil.h"

#include <utility>

namespace zoltary {

void BgButton::buildStyleSheet() {
    addStyleSheet("background", backgroundPattern);
    addStyleSheet("textSize", &BgButton::setTextSize);
    addStyleSheet("font", &BgButton::setFont);
    addStyleSheet("textColor", &BgButton::setTextColor);
    addStyleSheet("disableTextColor", disableTextColor);
    addStyleSheet("textAlign", &BgButton::setTextAlign);
}

void BgButton::createChildren() {
    textField = TextFieldUtil::createTextField(firstLabel_, format_);
}

void BgButton::updateDisplayList() {
    addChild(background);
    addChild(textField);
}

void BgButton::layoutChildren() {
    Button::layoutChildren();
    // For a face 100 wide the label may take 94; a label 60 wide then starts at x = 20.
    textField->fitWidth(labelRoom(background->width()));
    textField->setPosition((background->width() - textField->width()) / 2,
                           (background->height() - textField->textHeight()) / 2 - 1);
}

void BgButton::showPattern() {
    requirePicture(backgroundPattern, "background");
    background->setBitmapData(backgroundPattern);
    // Read from the bitmap and not from the picture, so that its scale counts.
    width_ = background->width();
    height_ = background->height();
}

void BgButton::setBackground(std::shared_ptr<BitmapData> picture) {
    backgroundPattern = std::move(picture);
    showPattern();
    relayout();
}

void BgButton::setWidth(double width) {
    if (std::exchange(width_, width) == width)
        return;
    if (background->bitmapData())
        background->setWidth(width);
    invalidateLayout();
}

void BgButton::setHeight(double height) {
    if (std::exchange(height_, height) == height)
        return;
    if (background->bitmapData())
        background->setHeight(height);
    invalidateLayout();
}

void BgButton::setLabel(Caption label) {
    textField->setCaption(std::move(label));
    invalidateLayout();
}

void BgButton::setDisabled(bool disabled) {
    if (std::exchange(disabled_, disabled) == disabled)
        return;
    setMouseInteraction(!disabled);
    textField->setTextColor(disabled ? disableTextColor : format_.color.value_or(0));
}

void BgButton::changeFormat(const TextFormat& changes) {
    format_ = format_.with(changes);
    if (!textField)
        return;
    // While disabled, the field keeps disableTextColor, and format_ holds the new colour for
    // setDisabled(false).
    textField->applyFormat(disabled_ ? changes.with({.color = disableTextColor}) : changes);
    invalidateLayout();
}

} // namespace zoltary
