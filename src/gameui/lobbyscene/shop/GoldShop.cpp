/*
 * Lays out the gold window: a background and two columns of offers, buying on the left and
 * exchanging to the right of the middle, each with a hint above it. The hint is built outwards
 * from its arrows, with an icon on either side and the caption underneath. The link to the user
 * data goes to the exchange column alone, which needs it to check the user's gold.
 */
#include "gameui/lobbyscene/shop/GoldShop.h"

#include "gameui/lobbyscene/shop/GoldColumns.h"
#include "gameui/lobbyscene/shop/ShopLook.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double HINT_WIDTH = 260;
constexpr double ARROWS_TOP = 5;
constexpr double ICON_GAP = 5;
constexpr double CAPTION_GAP = 15;
constexpr double CAPTION_HEIGHT = 30;

constexpr double LINE_MARGIN = 20;
constexpr double BUY_COLUMN_X = 65;
constexpr double EXCHANGE_COLUMN_FROM_MIDDLE = 45;
constexpr double COLUMN_Y = 180;
constexpr double HINT_GAP = 20;

} // namespace

void ArrowsShopElement::createChildren() {
    const auto there = addChild(shopPicture("icons/arrow_1_small"));
    const auto back = addChild(shopPicture("icons/arrow_2_small"));
    const Rect arrows = placeColumn({there, back}, 0, {0, ARROWS_TOP, HINT_WIDTH, 0});

    // A rectangle without width serves as an edge to align to: with the arrows at x = 110 the left
    // icon ends at 105, however wide it is. The right icon starts from its edge in the same way.
    const Rect beside{arrows.x - ICON_GAP, arrows.y, 0, arrows.height};
    placeIn(addChild(createPicture(icon1Path_)), beside, Anchor::RIGHT);
    placeIn(addChild(createPicture(icon2Path_)), {arrows.right() + ICON_GAP, arrows.y, 0, arrows.height},
            Anchor::LEFT);

    const Rect caption{0, arrows.bottom() + CAPTION_GAP, HINT_WIDTH, CAPTION_HEIGHT};
    addChild(boldLabel(hintText_, 22, ShopColors::GOLD, textShadow()))->keepIn(caption);
    setSize(HINT_WIDTH, caption.bottom());
}

void GoldShop::createChildren() {
    const auto background = addChild(shopPicture("goldshop/background"));
    setSize(background->width(), background->height());
    addChild(shopPicture("goldshop/background_overlay"));
    placeIn(addChild(shopPicture("goldshop/dashline")), area(), Anchor::BOTTOM, LINE_MARGIN);

    const std::string gold = shopPath("icons/gold_1");
    addColumn(BUY_COLUMN_X, make<BuyGoldLayer>(),
              make<ArrowsShopElement>(shopPath("icons/money_1"), gold, textKey("shopPopUpBuyGoldHint")));
    // width() is that of the background, set above, so a window 800 wide has this column at 400 +
    // 45 = 445.
    addColumn(width() / 2 + EXCHANGE_COLUMN_FROM_MIDDLE, make<ExchangeGoldLayer>(userDataManager_),
              make<ArrowsShopElement>(gold, shopPath("icons/ml_1"), textKey("goldExchangeHint")));
    addCloseButton(*this);
}

void GoldShop::addColumn(double x, const std::shared_ptr<UIComponent>& offers,
                         const std::shared_ptr<UIComponent>& hint) {
    // The offers are positioned first, because the hint is placed in relation to them.
    addComponent(offers)->setPosition(x, COLUMN_Y);
    placeAbove(addComponent(hint), offers, HINT_GAP);
}

} // namespace zoltary
