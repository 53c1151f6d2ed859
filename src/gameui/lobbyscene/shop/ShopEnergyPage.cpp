/*
 * Fills the energy tab with a row for each entry of ENERGY_VALUES. A pack's index runs through
 * everything: it selects the price, the energy and the number of bolts, and it is the value sent
 * with the purchase. The page adds a row first and then puts its button on sale, as the button is
 * made with the row's children.
 */
#include "gameui/lobbyscene/shop/ShopEnergyPage.h"

#include "gameui/lobbyscene/shop/ShopLook.h"
#include "tenura/shop/BuyConstants.h"
#include "ui/Toolkit.h"

#include <span>
#include <utility>

namespace zoltary {
namespace {

constexpr double PAGE_MARGINS = 20;
constexpr double ROW_HEIGHT = 133;
constexpr Rect BOLTS{10, 0, 150, ROW_HEIGHT};
constexpr Rect AMOUNT{165, 0, 165, ROW_HEIGHT};
constexpr Rect INFO{345, 0, 170, ROW_HEIGHT};
constexpr double BUTTON_MARGIN = 5;
constexpr double PRICE_GAP = 5;

constexpr double SIDE_BOLT_SCALE = 0.8;
constexpr double SIDE_BOLT_ALPHA = 0.6;
/// From the middle bolt, in its widths.
constexpr double SIDE_BOLT_SHIFTS[] = {0.8, -0.7 * SIDE_BOLT_SCALE};

} // namespace

ShopEnergyPageSection::ShopEnergyPageSection(int32_t type, double pageWidth) : type_(type) {
    // The size is set at construction because addRow() reads the row's area before it adds the
    // row.
    width_ = pageWidth - PAGE_MARGINS;
    height_ = ROW_HEIGHT;
}

void ShopEnergyPageSection::createChildren() {
    addBolts();
    amount_ = addChild(fixedLabel("", 44, ShopColors::GOLD, textShadow()));
    amount_->keepIn(AMOUNT);

    const auto info = addChild(regularLabel(textKey("shopEnergyPageEnergyInfo"), 17, ShopColors::INFO));
    info->wrapIn(INFO.width, INFO.height);
    info->keepIn(INFO);
    addPrice();
}

void ShopEnergyPageSection::addBolts() {
    const auto bolts = addChild(make<Sprite>());
    const auto middle = bolts->addChild(shopPicture("pages/energy/icons/energy"));
    // The index is the number of side bolts: pack 0 has the middle one alone, pack 1 adds the
    // right one, pack 2 both. first() requires an index no greater than the two shifts there are.
    for (const double shift : std::span(SIDE_BOLT_SHIFTS).first(type_)) {
        // Inserted at 0, so that the side bolts lie behind the middle one, which they overlap.
        const auto side = bolts->addChildAt(make<Bitmap>(middle->bitmapData()), 0);
        side->setScale(SIDE_BOLT_SCALE);
        side->setAlpha(SIDE_BOLT_ALPHA);
        // With a middle bolt 100 wide the side bolts start at 80 and at -56.
        side->setX(shift * middle->width());
        centreY(side, middle->bounds());
    }
    // Centred last, because the width of the group depends on how many bolts it has.
    centreIn(bolts, BOLTS);
}

void ShopEnergyPageSection::addPrice() {
    const auto price = addChild(make<Sprite>());
    const auto coin = price->addChild(shopPicture("pages/energy/icons/gold"));
    const std::string gold = std::to_string(BuyConstants::ENERGY_PRICES.at(type_));
    placeRightOf(price->addChild(fixedLabel(gold, 20, ShopColors::GOLD)), coin, 3);

    buyButton =
        addComponent(make<SpriteButton>("buyButton", textKey("controlPanelBuy"), boldFormat(18, 0x5A3512)));
    // Measured from the right edge: in a row 700 wide, a button of 120 starts at 700 - 5 - 120 =
    // 575.
    const double left = width() - BUTTON_MARGIN - buyButton->width();
    placeColumn({price, buyButton}, PRICE_GAP, {left, 0, buyButton->width(), height()}, Anchor::CENTRE);
}

void ShopEnergyPageSection::initialize() {
    describe("game", "energyStockAdded", {this, &ShopEnergyPageSection::showAmount});
    // createChildren() leaves the label empty, so it is filled here once without waiting for an
    // event.
    showAmount();
}

void ShopEnergyPageSection::showAmount() {
    std::string text = "+ " + std::to_string(BuyConstants::ENERGY_VALUES.at(type_));
    // For a value of 50 and a stock value of 20 the label reads "+ 50 + 20" while the stock is
    // active, and "+ 50" otherwise.
    if (BuyConstants::isEnergyStockActive)
        text += " + " + std::to_string(BuyConstants::ENERGY_STOCK_VALUES.at(type_));
    amount_->setText(text);
}

void ShopEnergyPage::createChildren() {
    // cmp_less compares the signed index with the unsigned size by value, without converting the
    // sign.
    for (int32_t pack = 0; std::cmp_less(pack, BuyConstants::ENERGY_VALUES.size()); ++pack) {
        const auto section = make<ShopEnergyPageSection>(pack, windowWidth_);
        addRow(section);
        sell(*section->buyButton, BuyConstants::BUY_ENERGY, pack);
    }
}

} // namespace zoltary
