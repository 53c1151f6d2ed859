/*
 * Lets every purchase succeed and keeps its receipt in a list until it is consumed.
 * restorePurchases reports what is left in that list.
 */
#include "platform/store/SandboxStore.h"

#include <QUuid>

namespace zoltary {
namespace {

std::string uniqueText() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace

void SandboxStore::initialize(const std::string&) {
    notify(StoreEvent::PURCHASES_ENABLED);
}

void SandboxStore::buy(const std::string& productId) {
    const Json purchase = Json::Members{{"orderId", "TEST-" + uniqueText()},
                                        {"productId", productId},
                                        {"purchaseToken", uniqueText()},
                                        {"testReceipt", true}};
    // The signed data is JSON text inside the JSON receipt, so it stays one string that consume
    // can compare whole.
    const Json receipt = Json::Members{{"signedData", purchase.toString()}, {"signature", SIGNATURE}};
    unconsumed_.push_back(receipt);
    notify(StoreEvent::PURCHASE_SUCCEEDED,
           Json(Json::Members{{"productId", productId}, {"receipt", receipt}}).toString());
}

void SandboxStore::restorePurchases() {
    notify(StoreEvent::PURCHASES_RESTORED, Json(Json::Members{{"purchases", unconsumed_}}).toString());
}

// Finds the purchase by its signed data alone. Each holds a random order number, so of two
// purchases of one product just the given one goes.
void SandboxStore::consume(const std::string&, const std::string& receipt) {
    const Json signedData = Json::parse(receipt)["signedData"];
    std::erase_if(unconsumed_, [&](const Json& kept) { return kept["signedData"] == signedData; });
}

} // namespace zoltary
