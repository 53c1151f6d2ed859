/*
 * Sells statuses, energy, presents and money for gold, credits gold for receipts, pays the daily
 * bonus and refills energy. A purchase checks its arguments before it calls charge, so gold leaves
 * an account when the goods are sure to follow. Purchases, presents and exchanges end by
 * publishing the account, whether they succeeded or not. Energy refills run on the scheduler: the
 * constructor books the first, and each run books the next.
 */
#include "standin/rules/lobby/Shop.h"

#include <algorithm>

namespace standin {

namespace {

// The values arrive as plain numbers in a request. purchase tests VIP to MAFIA as one range, so
// these three have to stay adjacent.
enum PurchaseKind : int32_t { VIP, BONUS, MAFIA, ENERGY };

struct Article {
    int32_t price;
    int32_t amount;
};

// In days; 0 is one game.
constexpr Article STATUS_PERIODS[] = {{30, 1}, {100, 7}, {350, 30}, {5, 0}};
constexpr Article ENERGY_PACKS[] = {{10, 1}, {25, 3}, {50, 7}};
// Present n costs entry n - 1 and is pictured in res/standin/presents.
constexpr int32_t PRESENT_PRICES[] = {1, 2, 3, 5, 10, 15, 25, 50};
// A product id is the amount followed by "gold", so 30 is matched by "30gold".
constexpr int32_t GOLD_PRODUCTS[] = {10, 20, 30, 100, 300, 1000};
// Entry n - 1 belongs to day n of a streak. The streak is capped at the length of this list, so
// the last amount repeats.
constexpr int32_t DAILY_BONUSES[] = {50, 100, 250, 500, 1000};
constexpr int32_t MONEY_PER_GOLD = 1000;

// On false nothing has changed. There is no refund, so callers put this last in their conditions,
// after the other checks.
bool charge(Account& account, int32_t price) {
    if (account.gold < price)
        return false;
    account.gold -= price;
    return true;
}

// Enough JSON for a receipt: one flat object whose texts hold no escapes. Empty for a missing key.
std::string valueOf(const std::string& json, const std::string& key) {
    const size_t name = json.find('"' + key + '"');
    // Skips the key and its two quotes, then blanks and the colon. A key that was not found passes
    // npos on to the test below.
    const size_t start = name == json.npos ? name : json.find_first_not_of(" \t\r\n:", name + key.size() + 2);
    if (start == json.npos)
        return {};
    if (json[start] == '"')
        return json.substr(start + 1, json.find('"', start + 1) - start - 1);
    // A bare value such as true or 12 ends at a blank, a comma or the closing brace.
    return json.substr(start, json.find_first_of(" \t\r\n,}", start) - start);
}

} // namespace

Shop::Shop(World& world) : world_(world) {
    // nextEnergyTime is a moment while the scheduler takes a delay, hence the subtraction. The
    // callback keeps this, so the shop has to outlive it.
    world_.scheduler.after(world_.accounts.nextEnergyTime() - world_.now(), [this] { regenerateEnergy(); });
}

void Shop::sendCatalogue(UserId user) {
    Integers records;
    for (int32_t index = 0; index < std::ssize(PRESENT_PRICES); ++index)
        records.insert(records.end(), {index + 1, PRESENT_PRICES[index]});
    world_.post.send(user, Frame(Packet::ShopPresents, records));
}

void Shop::grantDailyBonus(Account& account) {
    // Compares day numbers, not elapsed hours: a bonus late on day 4 and a login early on day 5
    // are one day apart.
    const Millis daysSince = world_.now() / DAY - account.lastDailyBonus / DAY;
    // The streak is tested too because a new account has lastDailyBonus 0, which would otherwise
    // count as paid on day 0.
    if (account.bonusStreak > 0 && daysSince == 0)
        return;
    // The next day continues the streak and a longer gap restarts it at 1. After day 5 the streak
    // stays at 5, which pays 1000 again.
    account.bonusStreak =
        daysSince == 1 ? std::min<int32_t>(account.bonusStreak + 1, std::ssize(DAILY_BONUSES)) : 1;
    account.lastDailyBonus = world_.now();

    const int32_t amount = DAILY_BONUSES[account.bonusStreak - 1];
    account.money = saturated(int64_t{account.money} + amount);
    world_.post.send(account.id, Frame(Packet::DailyBonus, account.bonusStreak, amount));
    world_.accounts.publish(account);
}

void Shop::purchase(Account& account, int32_t kind, int32_t variant) {
    if (kind == ENERGY)
        buyEnergy(account, variant);
    else if (kind >= VIP && kind <= MAFIA)
        buyStatus(account,
                  kind == VIP     ? account.vip
                  : kind == BONUS ? account.bonus
                                  : account.mafia,
                  variant);
    world_.accounts.publish(account);
}

void Shop::buyStatus(Account& account, Status& status, int32_t period) {
    if (period < 0 || period >= std::ssize(STATUS_PERIODS))
        return;
    const auto [price, days] = STATUS_PERIODS[period];
    const Millis now = world_.now();
    // One game of VIP is not sold, nor one game of a status that is already active. The address
    // comparison works because status refers to a member of this very account.
    const bool isPointless = days == 0 && (&status == &account.vip || status.isActive(now));
    if (isPointless || !charge(account, price))
        return;

    if (days == 0) {
        status.forOneGame = true;
        world_.post.sendToAll(Frame(Packet::GameStatuses, account.mafia.isActive(now),
                                    account.bonus.isActive(now), account.id));
    } else {
        // Adds to the time still left, or counts from now if the status has run out: 7 days bought
        // with 2 left give 9.
        status.until = std::max(status.until, now) + days * DAY;
        world_.post.sendToAll(Frame(Packet::TimedStatuses, static_cast<double>(account.vip.until),
                                    static_cast<double>(account.mafia.until),
                                    static_cast<double>(account.bonus.until), account.id));
    }
}

void Shop::buyEnergy(Account& account, int32_t pack) {
    // The range test has to precede charge, which reads the price at that index.
    if (pack < 0 || pack >= std::ssize(ENERGY_PACKS) || !charge(account, ENERGY_PACKS[pack].price))
        return;
    // Bought energy may exceed MAX_ENERGY: 10 and a pack of 7 make 17.
    account.energy += ENERGY_PACKS[pack].amount;
    sendEnergy(account);
}

void Shop::sendEnergy(const Account& account) {
    const auto next = static_cast<double>(world_.accounts.nextEnergyTime());
    world_.post.send(account.id, Frame(Packet::Energy, account.energy, next));
}

void Shop::regenerateEnergy() {
    for (auto& [id, account] : world_.accounts.all()) {
        // Adds the comparison's result, 1 below the maximum and 0 from there on, so a bought
        // surplus of 17 stays 17.
        account.energy += account.energy < Account::MAX_ENERGY;
        sendEnergy(account);
    }
    world_.scheduler.after(Accounts::ENERGY_PERIOD, [this] { regenerateEnergy(); });
}

void Shop::buyPresent(Account& account, UserId receiverId, int32_t present) {
    Account* receiver = world_.accounts.find(receiverId);
    // Presents count from 1, so the range is checked before the index is formed, and the charge
    // comes last.
    if (receiver && present >= 1 && present <= std::ssize(PRESENT_PRICES) &&
        charge(account, PRESENT_PRICES[present - 1])) {
        receiver->presents.push_back({account.id, present});
        // A client asks for a user's presents once and appends whatever comes later.
        world_.post.sendToAll(Frame(Packet::Presents, receiverId, Integers{account.id, receiverId, present}));
    }
    world_.accounts.publish(account);
}

void Shop::exchangeGold(Account& account, int32_t gold) {
    // Without the test for a positive amount, a negative one would pass charge and add gold.
    if (gold > 0 && charge(account, gold))
        account.money = saturated(account.money + int64_t{gold} * MONEY_PER_GOLD);
    world_.accounts.publish(account);
}

void Shop::redeem(Account& account, const std::string& signedData, const std::string& signature) {
    const std::string order = valueOf(signedData, "orderId");
    // The projection turns each amount into its product id for the comparison. An unknown or
    // missing id yields the end of the list, which is refused below.
    const auto* product = std::ranges::find(GOLD_PRODUCTS, valueOf(signedData, "productId"),
                                            [](int32_t gold) { return std::to_string(gold) + "gold"; });
    if (signature != "TEST-RECEIPT" || valueOf(signedData, "testReceipt") != "true" || order.empty() ||
        product == std::end(GOLD_PRODUCTS))
        return world_.post.log("refused a receipt of user " + std::to_string(account.id));

    // A restored purchase comes a second time: it is confirmed again, so that the client consumes it.
    const std::string key =
        std::to_string(account.id) + ' ' + order + ' ' + valueOf(signedData, "purchaseToken");
    // The insertion succeeds once per account, order and token, so a repeated receipt credits no
    // gold but still gets its answer.
    if (redeemed_.insert(key).second) {
        account.gold = saturated(int64_t{account.gold} + *product);
        world_.post.send(account.id, Frame(Packet::GoldCredited, *product));
    }
    world_.post.send(account.id, Frame(Packet::ReceiptAnswer, order, 0));
}

} // namespace standin
