#pragma once

#include "standin/rules/world/Account.h"

namespace standin {

enum class Ranking { WeeklyWinRate, WinRate, Money, Gold };

// Every account, and its two forms on the wire. An account never moves and is never removed.
class Accounts {
public:
    static constexpr Millis ENERGY_PERIOD = 10 * MINUTE;

    Accounts(const Scheduler& scheduler, Post& post) : scheduler_(scheduler), post_(post) {}

    Account& create(std::string name);
    Account* find(UserId id);
    Account& at(UserId id) { return all_.at(id); }
    std::map<UserId, Account>& all() { return all_; }
    const std::vector<UserId>& computers() const { return computers_; }
    // Creates the computer players, with the names, looks and past of people who play often.
    void addComputers();

    std::vector<UserId> top(Ranking ranking, size_t count) const;
    // Everybody gains energy at the same moments.
    Millis nextEnergyTime() const;

    Frame record(const Account& account) const;
    void addShortRecords(Frame& frame, const std::vector<UserId>& users) const;
    // Tells everybody who is signed in how the account stands now.
    void publish(const Account& account) const { post_.sendToAll(record(account)); }

private:
    int32_t rank(const Account& account, Ranking ranking) const;

    const Scheduler& scheduler_;
    Post& post_;
    std::map<UserId, Account> all_;
    std::vector<UserId> computers_;
};

} // namespace standin
