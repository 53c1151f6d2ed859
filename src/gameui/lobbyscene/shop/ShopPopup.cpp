/*
 * Builds the shop shown at the game table: a column of gold packs on the left, the balance and two
 * purchasable statuses on the right. The picture behind everything fixes the size from which the
 * lower parts are placed. Account notices lead to showAccount, which refreshes the balance and
 * passes the status flags to show. Closing also withdraws an open question.
 */
#include "gameui/lobbyscene/shop/ShopPopup.h"

#include "gameui/lobbyscene/shop/GoldColumns.h"
#include "gameui/lobbyscene/shop/ShopBonusView.h"
#include "gameui/lobbyscene/shop/ShopLook.h"
#include "gameui/lobbyscene/shop/StatusDescription.h"
#include "tenura/shop/BuyConstants.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/user/StatusPanel.h"

namespace zoltary {
namespace {

constexpr double ITEM_Y = 10;
constexpr double TEXT_GAP = 10;

constexpr double TOP = 25;
constexpr double BOTTOM_MARGIN = 20;
constexpr double COLUMN_X = 35;
constexpr Rect HEADER{20, TOP, 230, 36};
constexpr Rect SUB_HEADER{HEADER.x, HEADER.y + HEADER.height, HEADER.width, 22};
constexpr double STATUSES_X = 305;
constexpr double STATUS_GAP = 10;

} // namespace

void ShopPopupBonusSection::createChildren() {
    bonusView = addComponent(make<ShopBonusView>(BuyConstants::AMOUNT_1_GAME, type_, price_));
    bonusView->setY(ITEM_Y);
    const auto description = addComponent(make<StatusDescription>(name_, info_));
    placeRightOf(description, bonusView, TEXT_GAP, 0);
    // The size ends with the text on the right and the item below, because addStatuses stacks
    // whole sections by their size.
    setSize(description->right(), bonusView->bottom());
}

void ShopPopup::createChildren() {
    const auto background = addChild(shopPicture("popup/background"));
    // Must precede the columns: both are placed upwards from height().
    setSize(background->width(), background->height());
    setMouseEnabled(false);

    addGoldColumn();
    addStatuses();
    balance_ = addComponent(make<StatusPanel>("iconCoins", "", 0));
    balance_->formatFunction = TextUtils::formatToMoney;
    balance_->setPosition(STATUSES_X, TOP);
    addCloseButton(*this, {this, &ShopPopup::close});
}

void ShopPopup::addGoldColumn() {
    addChild(boldLabel(textKey("shopPopUpHeaderHint2"), 28, ShopColors::GOLD, textShadow()))->keepIn(HEADER);
    addChild(regularLabel(textKey("shopPopUpHeaderHintSub"), 16, ShopColors::INFO))->keepIn(SUB_HEADER);
    const auto column = addComponent(make<BuyGoldLayer>());
    column->setPosition(COLUMN_X, height() - BOTTOM_MARGIN - column->height());
}

void ShopPopup::addStatuses() {
    constexpr int32_t PERIOD = BuyConstants::AMOUNT_1_GAME;
    // The price table is indexed by the period itself, and both statuses cost the same here.
    constexpr int32_t PRICE = BuyConstants::BUY_PRICES[PERIOD];
    mafiaSection_ = addComponent(make<ShopPopupBonusSection>(textKey("shopPopUpMafiaHeader"), "mafia", PRICE,
                                                             textKey("shopPopUpMafiaHint")));
    bonusSection_ = addComponent(make<ShopPopupBonusSection>(textKey("shopPopUpBonusHeader"), "bonus", PRICE,
                                                             textKey("shopPopUpBonusHint")));
    placeColumn({mafiaSection_, bonusSection_}, STATUS_GAP, {STATUSES_X, 0, 0, height() - BOTTOM_MARGIN},
                Anchor::BOTTOM_LEFT);
    // Needs the section's children to exist already, since bonusView is set only in
    // createChildren.
    sell(*mafiaSection_->bonusView, BuyConstants::BUY_MAFIA, PERIOD);
    sell(*bonusSection_->bonusView, BuyConstants::BUY_BONUS, PERIOD);
}

void ShopPopup::initialize() {
    describe("game", "updateUserInfo", {this, &ShopPopup::showAccount});
    // A notice reports only later changes, so the present account is read once by hand.
    showAccount();
}

void ShopPopup::showAccount() {
    // Without user data nothing changes: the balance stays at its initial 0 until a notice arrives
    // with data there.
    if (const auto& me = userDataManager_->myUserData) {
        balance_->setValue(me->money_real);
        show(me->bonusActive, me->mafiaActive);
    }
}

void ShopPopup::show(bool isBonusActive, bool isMafiaActive) {
    bonusSection_->bonusView->setMouseInteraction(!isBonusActive);
    mafiaSection_->bonusView->setMouseInteraction(!isMafiaActive);
}

void ShopPopup::close() {
    removeFromParent();
    // The question lies on the popup's holder, so removing the popup alone would leave it open.
    ShopPage::close();
}

} // namespace zoltary
