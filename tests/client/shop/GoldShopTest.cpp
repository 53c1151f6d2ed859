/*
 * Follows a gold purchase from the tap to the store, to the server as a signed receipt, back as
 * credited gold and an acceptance, and finally to the store's consume call. The recording store
 * notes that last step with its time. The exchange of gold for game money is tested separately,
 * since it needs only the game server. The fixture opens the shop in its constructor, so the tests
 * begin at the list of offers.
 */
#include "gameui/lobbyscene/shop/GoldShop.h"
#include "client/shop/ShopFixture.h"
#include "gameui/lobbyscene/shop/GoldColumns.h"
#include "platform/data/Json.h"
#include "platform/store/SandboxStore.h"
#include "platform/time/Clock.h"
#include "support/Replacement.h"
#include "tenura/shop/GooglePlayPurchaseAccessor.h"

namespace zoltary {

namespace {

using namespace testing;
using standin::Packet;

/// The sandbox store, with a record of each consume and when it came.
struct RecordingStore : Replacement<SandboxStore> {
    struct Consumed {
        std::string productId;
        Json receipt;
        double at;
    };

    void consume(const std::string& productId, const std::string& receipt) override {
        // The entry is made before the call is passed on, so a purchase is recorded even if the
        // store's own handling fails.
        consumed.push_back({productId, Json::parse(receipt), Clock::instance().now()});
        SandboxStore::consume(productId, receipt);
    }

    std::vector<Consumed> consumed;
};

struct Gold : ShopFixture {
    Gold() {
        reachLobby();
        press(findSymbol("buttonAddMoney"));
    }

    // Returns the receipts sent since the last call, so a later empty result means that nothing
    // new was sent.
    auto receipts() { return backEnd.takeRequests<std::string, std::string>(Packet::Receipt); }
    /// The order id and status of each acceptance since the last call.
    auto acceptances() { return backEnd.takeAnswers<std::string, int32_t>(Packet::ReceiptAnswer); }

    /// Made before the client starts, so that its billing listens to this store.
    RecordingStore store;
};

TEST_F(Gold, AStorePurchaseIsCreditedByTheServerAndThenConsumed) {
    screenshot("gold-shop");
    auto& offers = findShown<BuyGoldLayer>();
    EXPECT_THAT(shownTexts(offers),
                ElementsAre("2.99", "20", "3.99", "30", "10.99", "100", "29.99", "300", "95.99", "1000"));

    tapLabel("10.99", offers);
    EXPECT_FALSE(isShown<Alert>());
    settle();
    const auto sent = receipts();
    ASSERT_THAT(sent, ElementsAre(FieldsAre(HasSubstr("\"100gold\""), SandboxStore::SIGNATURE)));
    // These names refer into sent, which must therefore live until the last comparison with the
    // consumed receipt.
    const auto& [signedData, signature] = sent.front();
    const std::string order = Json::parse(signedData)["orderId"].asText();
    EXPECT_THAT(backEnd.takeAnswers<int32_t>(Packet::GoldCredited), ElementsAre(FieldsAre(100)));
    // The account starts with 1,000 gold and the offer adds 100.
    EXPECT_EQ(user().money_real, 1100);
    EXPECT_TRUE(showsText("1.100"));
    EXPECT_THAT(acceptances(), ElementsAre(FieldsAre(order, _)));
    ASSERT_EQ(store.consumed.size(), 1u);
    EXPECT_EQ(store.consumed[0].productId, "100gold");
    EXPECT_EQ(store.consumed[0].receipt["signedData"].asText(), signedData);
    EXPECT_EQ(store.consumed[0].receipt["signature"].asText(), signature);

    // The store would hand in again a purchase that was not consumed.
    GooglePlayPurchaseAccessor::instance().restorePurchases();
    settle();
    EXPECT_THAT(receipts(), IsEmpty());

    press(findSymbol("close_button_bg"));
    EXPECT_FALSE(isShown<GoldShop>());
}

TEST_F(Gold, PurchasesAcceptedTogetherAreConsumedOneEveryThreeSeconds) {
    auto& offers = findShown<BuyGoldLayer>();
    tapLabel("2.99", offers);
    tapLabel("3.99", offers);
    settle();
    EXPECT_EQ(receipts().size(), 2u);
    EXPECT_EQ(acceptances().size(), 2u);
    // Both purchases are credited at once, 1,000 + 20 + 30, although only the first has been
    // consumed by now. The other waits for its turn and follows when 3,000 ms have passed.
    EXPECT_EQ(user().money_real, 1050);
    ASSERT_EQ(store.consumed.size(), 1u);

    clock.advance(3000);
    ASSERT_EQ(store.consumed.size(), 2u);
    EXPECT_EQ(store.consumed[0].productId, "20gold");
    EXPECT_EQ(store.consumed[1].productId, "30gold");
    EXPECT_GE(store.consumed[1].at - store.consumed[0].at, 3000);
}

TEST_F(Gold, IsExchangedOnlyWhenThereIsEnoughAndThePlayerAgrees) {
    auto& offers = findShown<ExchangeGoldLayer>();
    setGold(300);
    // This offer costs more than the 300 gold at hand, so not even the question appears.
    press(findLabel("500000", offers));
    EXPECT_FALSE(isShown<Alert>());

    press(findLabel("30000", offers));
    screenshot("gold-question");
    press("alertCancelButton");

    const int32_t money = user().money_game;
    buy(findLabel("300000", offers));
    // A single request shows that the cancelled offer sent nothing. The accepted one may use up
    // the whole balance, 300 - 300 = 0.
    EXPECT_THAT(backEnd.takeRequests<int32_t>(Packet::ExchangeGold), ElementsAre(FieldsAre(300)));
    EXPECT_EQ(user().money_real, 0);
    EXPECT_EQ(user().money_game, money + 300'000);
}

} // namespace

} // namespace zoltary
