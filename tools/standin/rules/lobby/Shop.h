#pragma once

#include "standin/rules/world/World.h"

#include <set>

namespace standin {

// Everything that is bought or granted. The client deducts gold as it asks, so every request, also a refused
// one, is answered with the account record that puts its balance right.
class Shop {
public:
    explicit Shop(World& world);

    void sendCatalogue(UserId user);
    void grantDailyBonus(Account& account);

    void purchase(Account& account, int32_t kind, int32_t variant);
    void buyPresent(Account& account, UserId receiver, int32_t present);
    void exchangeGold(Account& account, int32_t gold);
    // Accepts the receipts of the client's sandbox store only.
    void redeem(Account& account, const std::string& signedData, const std::string& signature);

private:
    void buyStatus(Account& account, Status& status, int32_t period);
    void buyEnergy(Account& account, int32_t pack);
    void sendEnergy(const Account& account);
    void regenerateEnergy();

    World& world_;
    std::set<std::string> redeemed_;
};

} // namespace standin
