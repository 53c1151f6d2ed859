/*
 * Builds the two columns of the gold shop: packs of gold for real money, and amounts of gold to
 * turn into game money. Each layer goes through its fixed list, makes a button for each offer and
 * gives it to addOffer() with the action for a press. A press on a pack goes straight to the
 * store's purchase, while a press on an exchange first compares the user's gold and then asks in
 * an alert.
 */
#include "gameui/lobbyscene/shop/GoldColumns.h"

#include "core/utils/DebugText.h"
#include "gameui/dialogs/Alert.h"
#include "gameui/lobbyscene/shop/ShopLook.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/ShopCommands.h"
#include "tenura/shop/BuyConstants.h"
#include "tenura/shop/GooglePlayPurchaseAccessor.h"
#include "tenura/shop/ProductsData.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double BUTTON_GAP = 15;
constexpr double ICON_GAP = 3;
constexpr double HALF_MARGINS = 14;

// Product prices are in millionths of a currency unit: 4'990'000 is shown as 4.99.
constexpr double MICROS_PER_UNIT = 1'000'000;
// Each id needs an entry in ProductsData::products. The press handlers keep the bare pointers,
// which is sound because string literals last as long as the program.
constexpr const char* PRODUCTS_ON_SALE[] = {"20gold", "30gold", "100gold", "300gold", "1000gold"};
constexpr int32_t EXCHANGE_AMOUNTS[] = {10, 30, 100, 300, 500};

} // namespace

ShopPopupButton::ShopPopupButton(double realPrice, int32_t goldValue, std::string icon1Path,
                                 std::string icon2Path)
    : Button(Sound::Click), realPrice_(realPrice), goldValue_(goldValue), icon1Path_(std::move(icon1Path)),
      icon2Path_(std::move(icon2Path)) {}

void ShopPopupButton::createChildren() {
    const auto background = addChild(shopPicture("buttons/buy"));
    // Must come before the halves are added, since addHalf() works out their places from width()
    // and height().
    setSize(background->width(), background->height());
    addHalf(toText(realPrice_), icon1Path_, 0);
    addHalf(std::to_string(goldValue_), icon2Path_, width() / 2);
}

void ShopPopupButton::addHalf(const std::string& amount, const std::string& iconPath, double left) {
    const Rect half{left, 0, width() / 2, height()};
    const auto label = addChild(fixedLabel(amount, 16, ShopColors::PLAIN, textShadow()));
    const auto icon = addChild(createPicture(iconPath));
    // The amount gets what the icon, the gap and the margins leave: in a half 100 wide with an
    // icon of 24 that is 100 - 24 - 3 - 14 = 59.
    label->fitWidth(half.width - icon->width() - ICON_GAP - HALF_MARGINS);
    placeRow({label, icon}, ICON_GAP, half);
}

void OfferColumn::addOffer(const std::shared_ptr<ShopPopupButton>& button, std::function<void()> accept) {
    // The column's height is the bottom of its last button, as set below. Buttons 40 high
    // therefore start at 0, 55 and 110.
    button->setY(numChildren() > 0 ? height() + BUTTON_GAP : 0);
    onPress(addComponent(button), {this, std::move(accept)});
    setSize(button->width(), button->bottom());
}

void BuyGoldLayer::createChildren() {
    for (const char* id : PRODUCTS_ON_SALE) {
        const Product& product = ProductsData::products.at(id);
        addOffer(make<ShopPopupButton>(static_cast<double>(product.price) / MICROS_PER_UNIT,
                                       product.goldValue, shopPath("icons/money_0"),
                                       shopPath("icons/gold_0")),
                 [id] { GooglePlayPurchaseAccessor::instance().makePurchase(id); });
    }
}

void ExchangeGoldLayer::createChildren() {
    for (const int32_t gold : EXCHANGE_AMOUNTS) {
        addOffer(make<ShopPopupButton>(gold, gold * BuyConstants::GAME_MONEY_PER_GOLD,
                                       shopPath("icons/gold_0"), shopPath("icons/ml_0")),
                 [this, gold] { offerExchange(gold); });
    }
}

void ExchangeGoldLayer::offerExchange(int32_t gold) {
    // With too little gold the press does nothing and no alert opens; exactly enough is accepted.
    if (userDataManager_->localUser().money_real < gold)
        return;
    // The layer must sit in a UIComponent by the time of a press, as a failed cast of a reference
    // throws std::bad_cast. The action captures the amount alone and so does not depend on this
    // layer.
    Alert::show(dynamic_cast<UIComponent&>(*parent()), localized("exchangeMoneyQuestion"),
                [gold] { CommandsManager::execute<ExchangeGoldCommand>(gold); });
}

} // namespace zoltary
