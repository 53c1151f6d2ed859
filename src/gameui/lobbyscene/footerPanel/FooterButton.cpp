/*
 * Draws a tab whose ground and presses are switched together by setActive(). The first caption is
 * kept until createChildren() makes the label; updateText() may be called only after that.
 */
#include "gameui/lobbyscene/footerPanel/FooterButton.h"

#include "ui/Toolkit.h"

namespace zoltary {

void FooterButton::createChildren() {
    background_ = addChild(createPicture("res/tenura/ui/lobby/footer/buttons/categoryButton.png"));
    setSize(background_->width(), background_->height());
    label_ = addChild(boldLabel(firstLabel_, 15, 0xFFFFFF));
    label_->keepIn({6, 3, width() - 12, height() - 3});
}

void FooterButton::updateText(Caption label) {
    label_->setCaption(std::move(label));
}

void FooterButton::setActive(bool active) {
    background_->setVisible(active);
    setMouseInteraction(active);
}

} // namespace zoltary
