#include "gameui/lobbyscene/shop/GoldShop.h"
#include "client/shop/ShopFixture.h"
#include "gameui/lobbyscene/shop/GoldColumns.h"
#include "tenura/shop/GooglePlayPurchaseAccessor.h"

namespace zoltary {

namespace {

using namespace testing;
using standin::Packet;

struct Gold : ShopFixture {
    Gold() {
        reachLobby();
        press(findSymbol("buttonAddMoney"));
    }

    auto receipts() { return backEnd.takeRequests<std::string, std::string>(Packet::Receipt); }
};

TEST_F(Gold, AStorePurchaseIsCreditedByTheServerAndThenConsumed) {
    screenshot("gold-shop");
    auto& offers = findShown<BuyGoldLayer>();
    EXPECT_THAT(shownTexts(offers),
                ElementsAre("2.99", "20", "3.99", "30", "10.99", "100", "29.99", "300", "95.99", "1000"));

    tapLabel("10.99", offers);
    EXPECT_FALSE(isShown<Alert>());
    settle();
    EXPECT_THAT(receipts(), ElementsAre(FieldsAre(HasSubstr("\"100gold\""), _)));
    EXPECT_EQ(user().money_real, 1100);
    EXPECT_TRUE(showsText("1.100"));

    // The store would hand in again a purchase that was not consumed.
    GooglePlayPurchaseAccessor::instance().restorePurchases();
    settle();
    EXPECT_THAT(receipts(), IsEmpty());

    press(findSymbol("close_button_bg"));
    EXPECT_FALSE(isShown<GoldShop>());
}

TEST_F(Gold, IsExchangedOnlyWhenThereIsEnoughAndThePlayerAgrees) {
    auto& offers = findShown<ExchangeGoldLayer>();
    setGold(300);
    press(findLabel("500000", offers));
    EXPECT_FALSE(isShown<Alert>());

    press(findLabel("30000", offers));
    screenshot("gold-question");
    press("alertCancelButton");

    const int32_t money = user().money_game;
    buy(findLabel("300000", offers));
    EXPECT_THAT(backEnd.takeRequests<int32_t>(Packet::ExchangeGold), ElementsAre(FieldsAre(300)));
    EXPECT_EQ(user().money_real, 0);
    EXPECT_EQ(user().money_game, money + 300'000);
}

} // namespace

} // namespace zoltary
