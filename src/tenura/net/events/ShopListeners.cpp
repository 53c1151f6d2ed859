/*
 * Applies the server's notices about bonuses, payments, presents for sale and promotions. The
 * local user's record holds the two balances and the list of presents, so those notices have no
 * effect before login. Promotions and the purchase queue are kept in objects of their own and do
 * not need a user. Data is stored before the broadcast, so that views read the new values.
 */
#include "core/utils/Wrapping.h"
#include "tenura/core/events/LobbyEvents.h"
#include "tenura/net/events/NoticeListener.h"
#include "tenura/shop/BuyConstants.h"
#include "tenura/shop/GooglePlayPurchaseAccessor.h"
#include "tenura/shop/StocksController.h"

namespace zoltary {

namespace {

class DailyBonusEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const auto& user = userDataManager->myUserData;
        if (!user)
            return;
        // Only the second value is credited. The first is passed to the views unchanged, and the
        // bonus goes to money_game, whereas an accepted payment goes to money_real.
        user->money_game = wrapAdd(user->money_game, values.intAt(1));
        broadcast("game", DailyBonusEvent(values.intAt(0), values.intAt(1)));
    }
};

class PaymentAcceptEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const auto& user = userDataManager->myUserData;
        if (!user)
            return;
        user->money_real = wrapAdd(user->money_real, values.intAt(0));
        broadcast("game", "updateUserInfo");
    }
};

/// The gold of a verified purchase arrives in a notice of its own.
class GooglePlayAnswerEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        // Only takes the purchase off the queue, and changes no balance.
        GooglePlayPurchaseAccessor::instance().removeFromQueue(values.textAt(0));
    }
};

class ShopPresentsListEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        std::vector<PresentData> presents;
        // Each present takes two values, id then price: 5, 100, 6, 250 gives present 5 at 100 and
        // present 6 at 250.
        for (const PacketValues& record : values.listAt(0).records(2))
            presents.push_back({.presentId = record.intAt(0), .price = record.intAt(1)});
        // An empty list leaves the presents already known in place instead of emptying the shop.
        if (userDataManager->myUserData && !presents.empty())
            userDataManager->myUserData->shopPresents = std::move(presents);
    }
};

class StockEventListener : public NoticeListener {
    static constexpr int32_t ENERGY_PROMOTION = 1;

    void apply(const PacketValues& values) override {
        StocksController::instance().addStock(values.textAt(1));
        // Every promotion has been added above, whatever its type. Only the energy promotion goes
        // on to set prices of its own, from the third to the fifth value.
        if (values.intAt(0) != ENERGY_PROMOTION)
            return;
        BuyConstants::isEnergyStockActive = true;
        BuyConstants::ENERGY_STOCK_VALUES = {values.intAt(2), values.intAt(3), values.intAt(4)};
        broadcast("game", "energyStockAdded");
    }
};

} // namespace

void addShopListeners(ClassRegistry& registry) {
    registry.addPackage<DailyBonusEventListener, PaymentAcceptEventListener, GooglePlayAnswerEventListener,
                        ShopPresentsListEventListener, StockEventListener>(LISTENER_PACKAGE);
}

} // namespace zoltary
