#pragma once

#include "core/ioc/ClassFwd.h"
#include "platform/events/Link.h"
#include "platform/time/Timer.h"
#include "tenura/shop/GooglePlayPurchaseAccessor.h"

#include <deque>

namespace zoltary {

class BytePacket;
class ConnectionManager;
class Json;
class StoreEvent;

/// Sells gold through the store. A receipt goes to the game server, which verifies it and credits the gold;
/// only then is the purchase consumed, so one that was never credited can be restored.
class GooglePlayPurchaeService : public Object, public IGooglePlayPurchaseService {
public:
    static void describeClass(ClassBuilder<GooglePlayPurchaeService>& type);
    static GooglePlayPurchaeService& instance();

    void makePurchase(const std::string& productId) override;
    void removeFromQueue(const std::string& orderId) override;
    void restorePurchases() override;
    void getProductsInfo() override;
    void testPurchase() override;

    Link<ConnectionManager> connectionManager;
    Link<BytePacket> googlePlayBuyPacket;

private:
    static constexpr double CONSUME_INTERVAL = 3000;

    struct Purchase {
        std::string productId;
        /// As a JSON text.
        std::string receipt;
    };

    GooglePlayPurchaeService();

    void onPurchased(const StoreEvent& event);
    void onRestored(const StoreEvent& event);
    void onProductDetails(const StoreEvent& event);
    void submit(const Json& receipt);
    void send(const std::string& signedData, const std::string& signature);
    void consumeNext();

    /// By order id.
    std::map<std::string, Purchase> kept_;
    std::deque<std::string> consumeQueue_;
    /// Runs for as long as a consume counts as being in progress.
    Timer consumeTimer_{Timer::Mode::Once, CONSUME_INTERVAL, {this, &GooglePlayPurchaeService::consumeNext}};
};

} // namespace zoltary
