/*
 * Takes the place of the in-app store in a test, and writes each call down in a public field
 * instead of acting on it. Purchases and consumptions pile up in order and restores are counted,
 * while the store key and the product details asked for hold just the latest call.
 */
#pragma once

#include "platform/store/InAppStore.h"
#include "support/Replacement.h"

namespace zoltary {

/// Keeps a record of the requests and answers none: the test does, with notify().
class FakeStore : public Replacement<InAppStore> {
public:
    struct Consumed {
        std::string productId;
        std::string receipt;
    };

    using InAppStore::notify;

    void initialize(const std::string& storeKey) override { key = storeKey; }
    void buy(const std::string& productId) override { bought.push_back(productId); }
    void requestProductDetails(const std::vector<std::string>& productIds) override {
        detailsAsked = productIds;
    }
    void restorePurchases() override { ++restoreCount; }
    void consume(const std::string& productId, const std::string& receipt) override {
        consumed.push_back({productId, receipt});
    }

    std::string key;
    std::vector<std::string> bought;
    std::vector<std::string> detailsAsked;
    int restoreCount = 0;
    std::vector<Consumed> consumed;
};

} // namespace zoltary
