/*
 * Draws a tab of the shop from a background, an icon and a caption. The background's visibility is
 * the only record of the active state, so setActive() and active() need createChildren() to have
 * run.
 */
#include "gameui/lobbyscene/shop/ShopButton.h"

#include "gameui/lobbyscene/shop/ShopLook.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double MARGINS = 16;

} // namespace

void ShopButton::createChildren() {
    background_ = addChild(shopPicture("button"));
    setSize(background_->width(), background_->height());
    // The tab takes presses with its background hidden too.
    graphics().fillRect(area(), {0, 0});

    icon_ = addChild(shopPicture("icons/" + iconName_));
    label_ = addChild(boldLabel(caption_, 17, ShopColors::PLAIN));
    // On a tab 200 wide with an icon of 40, the caption gets 200 - 40 - 16 = 144.
    label_->fitWidth(width() - icon_->width() - MARGINS);
}

void ShopButton::layoutChildren() {
    UIComponent::layoutChildren();
    placeRow({icon_, label_}, 1, area());
}

bool ShopButton::active() const {
    return background_->visible();
}

void ShopButton::setActive(bool active) {
    background_->setVisible(active);
}

} // namespace zoltary
