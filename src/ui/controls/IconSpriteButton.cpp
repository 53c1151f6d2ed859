/*
 * Lays a label and an icon over a library symbol, which sets the button's size. A new label or
 * background scale lays everything out again at once.
 */
#include "ui/controls/IconSpriteButton.h"

#include "ui/components/Chores.h"
#include "ui/text/TextFieldUtil.h"

namespace zoltary {

IconSpriteButton::IconSpriteButton(std::string bgPath, std::string iconPath, Caption label,
                                   TextFormat textStyle)
    : Button(Sound::None), bgPath_(std::move(bgPath)), iconPath_(std::move(iconPath)),
      firstLabel_(std::move(label)), textStyle_(std::move(textStyle)) {}

void IconSpriteButton::createChildren() {
    background = createSymbol(bgPath_);
    icon = createSymbol(iconPath_);
    labelView_ = TextFieldUtil::createTextField(firstLabel_, textStyle_);
}

void IconSpriteButton::updateDisplayList() {
    addChild(background);
    addChild(icon);
    addChild(labelView_);
}

void IconSpriteButton::layoutChildren() {
    Button::layoutChildren();
    setSize(background->width(), background->height());
    // With a background 100 wide and an icon of 20, the label gets 94 - 20 = 74 and is centred
    // between x = 20 and 100. The icon is placed last because it follows the label's final
    // position.
    labelView_->fitWidth(labelRoom(width_) - icon->width());
    centreIn(labelView_, {icon->width(), 1, width_ - icon->width(), height_});
    placeLeftOf(icon, labelView_, 1);
}

void IconSpriteButton::setLabel(Caption label) {
    labelView_->setCaption(std::move(label));
    relayout();
}

void IconSpriteButton::scaleBackground(double scaleX, double scaleY) {
    background->setScale(scaleX, scaleY);
    relayout();
}

} // namespace zoltary
