/*
 * Draws a status on sale: the emblem on a rounded square, a ribbon across the corner, and the
 * price below. The period selects both the ribbon's picture and its text. The view handles no
 * presses itself and leaves them to its owner.
 */
#include "gameui/lobbyscene/shop/ShopBonusView.h"

#include "gameui/lobbyscene/shop/ShopLook.h"
#include "ui/Toolkit.h"

#include <array>

namespace zoltary {
namespace {

constexpr Rect SQUARE{0, 0, 100, 100};
constexpr double CORNER_RADIUS = 15;
constexpr Rect PRICE_LINE{0, SQUARE.height + 8, SQUARE.width, 20};

/// By period.
constexpr std::array RIBBONS{"brozne", "silver", "gold", "green"};
constexpr Point RIBBON_CORNER{-3, -3};
constexpr Point RIBBON_MIDDLE{20, 20};
constexpr Rect RIBBON_FIELD{-25, -12.5, 50, 25};

} // namespace

void ShopBonusView::createChildren() {
    setSize(SQUARE.width, PRICE_LINE.bottom());
    // The transparent fill covers the price line and the gap above it, so that presses there count
    // as well as those on the square.
    graphics().fillRect(area(), {0, 0}).fillRoundRect(SQUARE, CORNER_RADIUS, {0xFFFFFF, 0.12});

    const auto emblem = addChild(shopPicture("pages/bonus/icons/" + iconPath));
    placeIn(emblem, SQUARE, iconPath == "mafia" ? Anchor::BOTTOM : Anchor::CENTRE);
    addRibbon();

    const auto coin = addChild(shopPicture("pages/bonus/icons/gold"));
    const auto amount = addChild(fixedLabel(std::to_string(price), 18, ShopColors::GOLD));
    placeRow({coin, amount}, 5, PRICE_LINE);
}

void ShopBonusView::addRibbon() {
    // A period of 1 gives the "silver" ribbon and the text "shopItemRank1". Outside 0 to 3, at()
    // throws std::out_of_range.
    addChild(shopPicture(std::string("pages/bonus/rangIcons/") + RIBBONS.at(rang)))
        ->setPosition(RIBBON_CORNER);

    const auto slant = addChild(make<Sprite>());
    // The sprite's origin lies on the ribbon's middle and RIBBON_FIELD is centred on that origin,
    // so the text turns about its own centre.
    slant->setPosition(RIBBON_MIDDLE);
    slant->setRotation(-45);
    const Caption period = textKey("shopItemRank" + std::to_string(rang));
    slant->addChild(boldLabel(period, 12, ShopColors::PLAIN, textShadow()))->keepIn(RIBBON_FIELD);
}

} // namespace zoltary
