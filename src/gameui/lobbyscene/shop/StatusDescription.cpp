/*
 * Sets a capitalised title, fitted to the width, above a wrapped text that gets the 94 units of
 * height left under the header.
 */
#include "gameui/lobbyscene/shop/StatusDescription.h"

#include "gameui/lobbyscene/shop/ShopLook.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double HEADER_HEIGHT = 34;

} // namespace

void StatusDescription::createChildren() {
    setSize(WIDTH, HEIGHT);
    addChild(boldLabel(name_.inCapitals(), 24, ShopColors::GOLD, textShadow()))->fitWidth(WIDTH);

    const auto info = addChild(regularLabel(info_, 17, ShopColors::INFO));
    info->wrapIn(WIDTH, HEIGHT - HEADER_HEIGHT);
    info->setY(HEADER_HEIGHT);
}

} // namespace zoltary
