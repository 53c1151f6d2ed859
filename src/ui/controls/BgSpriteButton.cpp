/*
 * Sizes a button to its library symbol, and builds a window's close button from one.
 */
#include "ui/controls/BgSpriteButton.h"

#include "ui/components/Chores.h"

namespace zoltary {

void BgSpriteButton::createChildren() {
    background = createSymbol(bgPath_);
}

void BgSpriteButton::layoutChildren() {
    Button::layoutChildren();
    setSize(background->width(), background->height());
}

std::shared_ptr<BgSpriteButton> addCloseButton(UIComponent& window, Handler onClose) {
    auto button = window.addComponent(make<BgSpriteButton>("close_button_bg"));
    // make() has already run the first layout, so the button has its size when it is placed.
    placeIn(button, window.area(), Anchor::TOP_RIGHT, 10);
    onPress(button, std::move(onClose));
    return button;
}

std::shared_ptr<BgSpriteButton> addCloseButton(UIComponent& window) {
    return addCloseButton(window, {&window, &DisplayNode::removeFromParent});
}

} // namespace zoltary
