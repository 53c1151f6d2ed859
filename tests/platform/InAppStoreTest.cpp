/*
 * Drives the one InAppStore through purchases and reads its answers from the events it sends. A
 * test makes a request and then calls notice, which listens for one event type, moves the clock
 * and returns the data as JSON.
 */
#include "platform/store/InAppStore.h"

#include "platform/data/Json.h"
#include "support/PlatformTest.h"

namespace zoltary {
namespace {

class InAppStoreTest : public PlatformTest {
protected:
    /// The data of the one notice of this type that the last request brings.
    Json notice(std::string_view type) {
        // Listening after the request is early enough, as the store answers only when the clock
        // moves. Two open requests of one type would break the count below.
        const Object listener;
        std::vector<Json> received;
        InAppStore::instance().addEventListener(
            type, {&listener, [&](const StoreEvent& event) { received.push_back(Json::parse(event.data)); }});
        clock.advance(0);
        EXPECT_EQ(received.size(), 1u) << type;
        return received.at(0);
    }
};

TEST_F(InAppStoreTest, ByDefaultNothingIsSold) {
    InAppStore::instance().initialize("key");
    notice(StoreEvent::PURCHASES_DISABLED);
    InAppStore::instance().buy("100gold");
    notice(StoreEvent::PURCHASE_FAILED);
}

TEST_F(InAppStoreTest, TheSandboxKeepsMarkedReceiptsUntilTheyAreConsumed) {
    Settings::instance().sandboxStore = true;
    InAppStore& store = InAppStore::instance();
    store.buy("100gold");
    const Json first = notice(StoreEvent::PURCHASE_SUCCEEDED)["receipt"];
    store.buy("100gold");
    const Json second = notice(StoreEvent::PURCHASE_SUCCEEDED)["receipt"];

    // The signed data is JSON text inside the JSON receipt, so it has to be parsed once more.
    const Json purchase = Json::parse(first["signedData"].asText());
    EXPECT_EQ(first["signature"].asText(), "TEST-RECEIPT");
    EXPECT_TRUE(purchase["testReceipt"].asBool());
    EXPECT_EQ(purchase["productId"].asText(), "100gold");
    EXPECT_NE(purchase["orderId"], Json::parse(second["signedData"].asText())["orderId"]);

    store.consume("100gold", first.toString());
    store.restorePurchases();
    // Both purchases are of the same product, so consume must go by the receipt and leave the
    // second one.
    EXPECT_EQ(notice(StoreEvent::PURCHASES_RESTORED)["purchases"].items(), Json::Items{second});
}

} // namespace
} // namespace zoltary
