/*
 * Keeps the accounts by id, ranks them and encodes them for the wire. score is the common measure
 * behind top and rank, so lists and positions follow the same values. Ranks are not stored: record
 * and addShortRecords work them out anew by going through all accounts, three times per user.
 */
#include "standin/rules/world/Accounts.h"

#include <algorithm>

namespace standin {

namespace {

constexpr UserId FIRST_ID = 1001;
// Must match what addShortRecords adds per user: 5 + 2 + 7 + 3 + 2 values.
constexpr size_t SHORT_RECORD_VALUES = 19;

int32_t score(const Account& account, Ranking ranking) {
    switch (ranking) {
    // The 20 in the divisor holds back users with few games: one win in one game scores 47, 60
    // wins in 80 games score 600.
    case Ranking::WeeklyWinRate:
        // No run lasts a week, so this list weighs the same games in another way.
        return 1000 * (account.wins + account.draws) / (account.games() + 20);
    case Ranking::WinRate:
        // In thousandths, so 3 wins in 4 games score 750. The max avoids a division by zero for
        // users without games.
        return 1000 * account.wins / std::max(account.games(), 1);
    case Ranking::Money:
        return account.money;
    case Ranking::Gold:
        return account.gold;
    }
    return 0;
}

} // namespace

Account& Accounts::create(std::string name) {
    // The number of accounts serves as the counter, which gives unique ids only as long as none is
    // removed.
    const UserId id = FIRST_ID + static_cast<UserId>(all_.size());
    return all_[id] = Account{.id = id, .name = std::move(name)};
}

// Null for an unknown id, which suits ids taken from a request; at throws instead.
Account* Accounts::find(UserId id) {
    const auto found = all_.find(id);
    return found == all_.end() ? nullptr : &found->second;
}

std::vector<UserId> Accounts::top(Ranking ranking, size_t count) const {
    std::vector<UserId> users;
    for (const auto& entry : all_)
        users.push_back(entry.first);
    // Highest score first. The ids come out of the map in ascending order and the sort is stable,
    // so among equals the lower id leads.
    std::ranges::stable_sort(users, std::greater(), [&](UserId id) { return score(all_.at(id), ranking); });
    // Without the min, a count above the number of accounts would pad the list with zero ids.
    users.resize(std::min(count, users.size()));
    return users;
}

// One more than the number of strictly better accounts, so equals share a place: 900, 900 and 700
// rank 1, 1 and 3.
int32_t Accounts::rank(const Account& account, Ranking ranking) const {
    const int32_t own = score(account, ranking);
    int32_t position = 1;
    for (const auto& entry : all_)
        position += score(entry.second, ranking) > own;
    return position;
}

Millis Accounts::nextEnergyTime() const {
    // The next multiple of the period strictly after now: 25 minutes give 30, and exactly 30 give
    // 40. The delay computed from it is therefore never zero.
    return (scheduler_.now() / ENERGY_PERIOD + 1) * ENERGY_PERIOD;
}

Frame Accounts::record(const Account& user) const {
    const Millis now = scheduler_.now();
    // Fields carry no names on the wire, so their order is their meaning. Flags go out as
    // four-byte integers.
    return Frame(Packet::Account, user.id, user.name, user.gold, user.money)
        .add(user.level, user.experience, user.experienceForNextLevel(), user.energy, Account::MAX_ENERGY)
        .add(user.games(), user.wins, user.losses, user.draws, user.earned)
        .add(rank(user, Ranking::WinRate), rank(user, Ranking::Money), rank(user, Ranking::WeeklyWinRate))
        .add(user.vip.isActive(now), user.mafia.isActive(now), user.bonus.isActive(now))
        .add(static_cast<double>(nextEnergyTime()), /* photo */ "", user.isModerator)
        .add(user.avatar, user.usesAvatar, user.typingColor);
}

void Accounts::addShortRecords(Frame& frame, const std::vector<UserId>& users) const {
    // The count is written ahead of the records, so each id has to yield exactly one of them.
    frame.list(users.size(), SHORT_RECORD_VALUES);
    for (UserId id : users) {
        const Account& user = all_.at(id);
        frame.add(user.id, user.name, user.level, /* photo */ "NULL", user.vip.isActive(scheduler_.now()))
            .add(user.experience, user.experienceForNextLevel())
            .add(user.games(), user.wins, user.losses, user.draws, user.earned, user.gold, user.money)
            .add(rank(user, Ranking::WinRate), rank(user, Ranking::Money), rank(user, Ranking::WeeklyWinRate))
            .add(user.avatar, user.usesAvatar);
    }
}

} // namespace standin
