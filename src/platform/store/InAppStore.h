#pragma once

#include "platform/events/EventSource.h"

namespace zoltary {

/// A notice of the store. A receipt in its JSON text is {"signature": TEXT, "signedData": TEXT}; the signed
/// data is JSON again, with "orderId" and "productId".
class StoreEvent : public Event {
public:
    /// {"productId": TEXT, "receipt": RECEIPT}
    static constexpr std::string_view PURCHASE_SUCCEEDED = "purchaseSucceeded";
    /// {"reason": TEXT}
    static constexpr std::string_view PURCHASE_FAILED = "purchaseFailed";
    static constexpr std::string_view PURCHASES_ENABLED = "purchasesEnabled";
    static constexpr std::string_view PURCHASES_DISABLED = "purchasesDisabled";
    /// {"purchases": [RECEIPT, ...]}
    static constexpr std::string_view PURCHASES_RESTORED = "purchasesRestored";
    /// {"details": {PRODUCT_ID: TEXT, ...}}; each text is JSON with "price_currency_code" and
    /// "price_amount_micros".
    static constexpr std::string_view PRODUCT_DETAILS = "productDetails";

    StoreEvent(std::string_view type, std::string data) : Event(type), data(std::move(data)) {}

    std::string data;
};

/// In-app purchases. This class is a device without a store: it reports purchases disabled and fails every
/// one. Notices come later, through the clock.
class InAppStore : public EventSource {
public:
    /// The sandbox store when the settings ask for it.
    static InAppStore& instance();
    /// Does not own. With null, the device's store is used again.
    static void setInstance(InAppStore* store);

    virtual void initialize(const std::string& storeKey);
    virtual void buy(const std::string& productId);
    virtual void requestProductDetails(const std::vector<std::string>& productIds);
    /// Asks for the purchases that are not consumed yet.
    virtual void restorePurchases();
    /// `receipt` is a receipt as a JSON text.
    virtual void consume(const std::string& productId, const std::string& receipt);

protected:
    void notify(std::string_view type, std::string data = "{}");
};

} // namespace zoltary
