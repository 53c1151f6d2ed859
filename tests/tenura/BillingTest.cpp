/*
 * Plays both the app store and the game server around a purchase. A purchase result from the store
 * goes to the server as frame 182, and the store is asked to consume the product after the
 * server's answer. `notify` speaks for the store, `receive` for the server, and `clock.advance`
 * lets the waiting time pass. The last two tests cover the cipher and the scrambled store key.
 */
#include "platform/data/Json.h"
#include "platform/device/Settings.h"
#include "platform/text/Utf.h"
#include "tenura/GameStateTest.h"
#include "tenura/shop/GooglePlayPurchaseAccessor.h"
#include "tenura/shop/ProductsData.h"
#include "tenura/shop/XORcipher.h"

namespace zoltary {

namespace {

class BillingTest : public GameStateTest {
protected:
    static IGooglePlayPurchaseService& billing() { return GooglePlayPurchaseAccessor::instance(); }

    // The id in here, such as "gold of a", is not the "10gold" that `buy` asks for, so a consume
    // of "gold of a" shows that the id was read from the receipt.
    static std::string signedData(const std::string& order) {
        return R"({ "productId": "gold of )" + order + R"(", "orderId": ")" + order + "\" }";
    }
    static Json receipt(const std::string& order) {
        return Json::Members{{"signedData", signedData(order)}, {"signature", "signed"}};
    }

    void notify(std::string_view type, const char* name, Json value) {
        store.notify(type, Json(Json::Members{{name, std::move(value)}}).toString());
        clock.advance(0);
    }

    void buy(const std::string& order) {
        billing().makePurchase("10gold");
        notify(StoreEvent::PURCHASE_SUCCEEDED, "receipt", receipt(order));
    }
};

TEST_F(BillingTest, APurchaseIsConsumedOnlyOnceTheServerHasVerifiedIt) {
    buy("a");
    EXPECT_THAT(store.bought, ElementsAre("10gold"));
    EXPECT_THAT(takeSent(), ElementsAre(frame(182, {signedData("a"), "signed"})));
    EXPECT_THAT(store.consumed, IsEmpty());

    // The repeated answer and the one for an order nobody bought must not lead to further
    // consumes.
    for (const char* order : {"a", "a", "unknown"})
        receive(Notice::PURCHASE_VERIFIED, {order, 0});
    clock.advance(10'000);
    EXPECT_THAT(store.consumed, ElementsAre(testing::FieldsAre("gold of a", receipt("a").toString())));
}

TEST_F(BillingTest, ConsumesWaitThreeSecondsAfterTheLastConsumeOrAnswer) {
    for (const char* order : {"a", "b", "c"})
        buy(order);
    receive(Notice::PURCHASE_VERIFIED, {"a", 0});
    clock.advance(1000);
    receive(Notice::PURCHASE_VERIFIED, {"c", 0});
    receive(Notice::PURCHASE_VERIFIED, {"b", 0});

    // The last answers came at 1,000 ms, so the second consume is due at 4,000 ms and the third,
    // counted from the second, at 7,000 ms.
    for (const size_t consumed : {1, 2}) {
        clock.advance(2999);
        EXPECT_EQ(store.consumed.size(), consumed);
        clock.advance(1);
        EXPECT_EQ(store.consumed.size(), consumed + 1);
    }
    // Consumes follow the order of the answers (a, c, b), not that of the purchases.
    EXPECT_EQ(store.consumed.back().productId, "gold of b");
}

TEST_F(BillingTest, TheStoresPricesReplaceTheBuiltInOnesAndStartARestore) {
    billing().getProductsInfo();
    EXPECT_EQ(store.detailsAsked, ProductsData::productsIds);
    const char* details = R"({"price_currency_code": "KRW", "price_amount_micros": 120000000000})";
    notify(StoreEvent::PRODUCT_DETAILS, "details", Json::Members{{"1000gold", details}, {"other", details}});
    // The amount stays in micros: 120,000,000,000 stands for 120,000 KRW.
    EXPECT_THAT(ProductsData::products.at("1000gold"),
                testing::FieldsAre("1000gold", 120'000'000'000, "KRW", 1000));
    EXPECT_EQ(ProductsData::products.at("10gold").currency, "TRY");
    EXPECT_EQ(store.restoreCount, 1);

    // The damaged entry costs one error but must not keep the receipt after it from the server.
    notify(StoreEvent::PURCHASES_RESTORED, "purchases", Json::Items{receipt("a"), "damaged", receipt("b")});
    EXPECT_THAT(takeSent(), ElementsAre(frame(182, {signedData("a"), "signed"}),
                                        frame(182, {signedData("b"), "signed"})));
    EXPECT_EQ(takeUncaughtErrors().size(), 1u);
}

TEST_F(BillingTest, TheStoreKeyIsUnscrambledFromTheSettings) {
    const std::string key = XORcipher::generateRandomKey(128);
    // The setting is the key followed by the escaped text. The 128 leading characters of the clear
    // text are filler that must not reach the store.
    Settings::instance().storeKey =
        key + XORcipher(toUtf16(key)).xor_escape(std::u16string(128, 'x') + u"MIIB+/=");
    billing();
    EXPECT_EQ(store.key, "MIIB+/=");
}

TEST(XORcipherTest, EscapesWhatIsNotPlainAndReadsItBack) {
    const XORcipher cipher(u" \x01");
    // The two key characters alternate: 'a' ^ 0x20 is 'A', '/' ^ 0x01 is '.', ' ' ^ 0x20 is 0 and
    // needs %00, and U+015E ^ 0x01 is U+015F, which needs the four-digit form.
    EXPECT_EQ(cipher.xor_escape(u"a/ Ş"), "A.%00%u015F");
    EXPECT_EQ(cipher.xor_unescape(u"A.%00%u015f"), u"a/ Ş");
    // Sequences without enough hexadecimal digits are passed through as they are.
    EXPECT_EQ(XORcipher(u"").xor_unescape(u"%zz%u12%4"), u"%zz%u12%4");
}

} // namespace

} // namespace zoltary
