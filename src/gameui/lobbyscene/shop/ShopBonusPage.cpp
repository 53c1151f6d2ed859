/*
 * Fills the statuses tab with a row for each entry of STATUSES, made of a description and three
 * items for a day, a week and a month. The page adds the row and then ties each item's press to
 * buying that status for that period. The items are made in the section's createChildren(), so
 * they must exist before they are put on sale.
 */
#include "gameui/lobbyscene/shop/ShopBonusPage.h"

#include "gameui/lobbyscene/shop/ShopBonusView.h"
#include "gameui/lobbyscene/shop/StatusDescription.h"
#include "tenura/shop/BuyConstants.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

struct Status {
    int32_t kind;
    const char* emblem;
    const char* headerKey;
    const char* infoKey;
};

constexpr Status STATUSES[] = {
    {BuyConstants::BUY_MAFIA, "mafia", "shopMafiaSectionHeader", "shopBonusPageMafiaInfo"},
    {BuyConstants::BUY_BONUS, "bonus", "shopBonusSectionHeader", "shopBonusPageBonusInfo"},
    {BuyConstants::BUY_VIP, "vip", "shopVipSectionHeader", "shopBonusPageVipInfo"},
};

constexpr double TEXT_GAP = 10;
constexpr double ITEM_GAP = 20;

} // namespace

void ShopBonusPageSection::createChildren() {
    const auto description = addComponent(make<StatusDescription>(name_, info_));
    bonusBronze = addItem(BuyConstants::AMOUNT_1_DAY);
    bonusSilver = addItem(BuyConstants::AMOUNT_1_WEEK);
    bonusGold = addItem(BuyConstants::AMOUNT_1_MONTH);

    const Rect items = placeRow({bonusBronze, bonusSilver, bonusGold}, ITEM_GAP,
                                {description->right() + TEXT_GAP, 0, 0, 0}, Anchor::TOP_LEFT);
    // The width includes the description, since the items start to its right. addRow() uses this
    // size to place what follows.
    setSize(items.right(), items.height);
}

std::shared_ptr<ShopBonusView> ShopBonusPageSection::addItem(int32_t period) {
    // The period is also the index into the prices. A span does not check it, so the table must
    // cover all three periods.
    return addComponent(make<ShopBonusView>(period, type_, prices_[period]));
}

void ShopBonusPage::createChildren() {
    for (const Status& status : STATUSES) {
        // The statuses share one price table; they differ in emblem, texts and the kind that is
        // bought.
        const auto section = make<ShopBonusPageSection>(textKey(status.headerKey), status.emblem,
                                                        textKey(status.infoKey), BuyConstants::BUY_PRICES);
        addRow(section);
        for (const auto& item : {section->bonusBronze, section->bonusSilver, section->bonusGold})
            sell(*item, status.kind, item->rang);
    }
}

} // namespace zoltary
