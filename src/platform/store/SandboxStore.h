#pragma once

#include "platform/data/Json.h"
#include "platform/store/InAppStore.h"

namespace zoltary {

/// Sells everything for nothing, with receipts that no one can take for real ones: their signed data holds
/// "testReceipt":true. It knows no prices, and remembers purchases for as long as the process runs.
class SandboxStore : public InAppStore {
public:
    static constexpr char SIGNATURE[] = "TEST-RECEIPT";

    void initialize(const std::string& storeKey) override;
    void buy(const std::string& productId) override;
    void restorePurchases() override;
    void consume(const std::string& productId, const std::string& receipt) override;

private:
    Json::Items unconsumed_;
};

} // namespace zoltary
