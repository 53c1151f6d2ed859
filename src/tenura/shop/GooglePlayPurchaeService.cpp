#include "tenura/shop/GooglePlayPurchaeService.h"

#include "core/ioc/Context.h"
#include "core/net/BytePacket.h"
#include "core/net/ConnectionManager.h"
#include "platform/data/Json.h"
#include "platform/device/Settings.h"
#include "platform/events/Errors.h"
#include "platform/store/InAppStore.h"
#include "tenura/shop/ProductsData.h"
#include "tenura/shop/XORcipher.h"

namespace zoltary {

namespace {

using Service = GooglePlayPurchaeService;

} // namespace

void Service::describeClass(ClassBuilder<Service>& type) {
    type.named("GooglePlayPurchaeService")
        .injected(&Service::connectionManager)
        .injected(&Service::googlePlayBuyPacket, "googlePlayPayment");
}

Service& Service::instance() {
    static Service& service = *new Service;
    return service;
}

Service::GooglePlayPurchaeService() {
    InAppStore& store = InAppStore::instance();
    store.addEventListener(StoreEvent::PURCHASE_SUCCEEDED, {this, &Service::onPurchased});
    store.addEventListener(StoreEvent::PURCHASES_RESTORED, {this, &Service::onRestored});
    store.addEventListener(StoreEvent::PRODUCT_DETAILS, {this, &Service::onProductDetails});
    for (const auto type :
         {StoreEvent::PURCHASE_FAILED, StoreEvent::PURCHASES_ENABLED, StoreEvent::PURCHASES_DISABLED})
        store.addEventListener(type, {this, [](const Event& event) { logDebug("store: " + event.type); }});
    store.initialize(unscrambleStoreKey(Settings::instance().storeKey));
}

void Service::makePurchase(const std::string& productId) {
    InAppStore::instance().buy(productId);
}

void Service::restorePurchases() {
    InAppStore::instance().restorePurchases();
}

void Service::getProductsInfo() {
    InAppStore::instance().requestProductDetails(ProductsData::productsIds);
}

void Service::testPurchase() {
    const Settings& settings = Settings::instance();
    if (!settings.testReceipt.empty())
        send(settings.testReceipt, settings.testReceiptSignature);
}

void Service::onPurchased(const StoreEvent& event) {
    submit(Json::parse(event.data)["receipt"]);
}

void Service::onRestored(const StoreEvent& event) {
    const Json notice = Json::parse(event.data);
    // One damaged receipt must not cost the player the purchases after it.
    for (const Json& receipt : notice["purchases"].items())
        runGuarded([&] { submit(receipt); });
}

void Service::onProductDetails(const StoreEvent& event) {
    constexpr double HIGHEST_PRICE = 9e18;
    const Json notice = Json::parse(event.data);
    for (const auto& [id, text] : notice["details"].members()) {
        const auto product = ProductsData::products.find(id);
        if (product == ProductsData::products.end())
            continue;
        const Json details = Json::parse(text.asText());
        const double price = details["price_amount_micros"].asNumber(-1);
        if (price < 0 || price > HIGHEST_PRICE)
            continue;
        product->second.price = static_cast<int64_t>(price);
        product->second.currency = details["price_currency_code"].asText();
    }
    restorePurchases();
}

void Service::submit(const Json& receipt) {
    const std::string signedData = receipt["signedData"].asText();
    const Json purchase = Json::parse(signedData);
    kept_[purchase["orderId"].asText()] = {purchase["productId"].asText(), receipt.toString()};
    send(signedData, receipt["signature"].asText());
}

void Service::send(const std::string& signedData, const std::string& signature) {
    if (!connectionManager || !googlePlayBuyPacket)
        inject(*this);
    googlePlayBuyPacket->input = {signedData, signature};
    connectionManager->send(*googlePlayBuyPacket);
}

void Service::removeFromQueue(const std::string& orderId) {
    consumeQueue_.push_back(orderId);
    if (consumeTimer_.running())
        consumeTimer_.restart();
    else
        consumeNext();
}

void Service::consumeNext() {
    if (consumeQueue_.empty())
        return;
    const auto purchase = kept_.extract(consumeQueue_.front());
    consumeQueue_.pop_front();
    consumeTimer_.restart();
    if (purchase)
        InAppStore::instance().consume(purchase.mapped().productId, purchase.mapped().receipt);
}

} // namespace zoltary
