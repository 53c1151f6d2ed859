#pragma once

#include <string>

namespace zoltary {

class IGooglePlayPurchaseService {
public:
    virtual void makePurchase(const std::string& productId) = 0;
    /// The server has accepted the purchase, so it may be consumed.
    virtual void removeFromQueue(const std::string& orderId) = 0;
    /// Hands the server the purchases that were never consumed.
    virtual void restorePurchases() = 0;
    /// Puts the store's prices into ProductsData, then restores.
    virtual void getProductsInfo() = 0;
    /// For debugging: sends the receipt of the settings, without the store.
    virtual void testPurchase() = 0;

protected:
    ~IGooglePlayPurchaseService() = default;
};

/// Where the rest of the client finds the billing service.
class GooglePlayPurchaseAccessor {
public:
    /// The service must live for the rest of the run.
    static void install(IGooglePlayPurchaseService& service) { service_ = &service; }
    /// GooglePlayPurchaeService, unless another has been installed.
    static IGooglePlayPurchaseService& instance();

private:
    static inline IGooglePlayPurchaseService* service_ = nullptr;
};

} // namespace zoltary
