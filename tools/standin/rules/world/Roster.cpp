/*
 * Fills the account list with computer players from a fixed table, each given a made-up past
 * shaped by level. One pass creates the accounts and collects their ids; a second links them as
 * friends, which needs the full list of ids. All draws come from one sequence, so adding or
 * reordering a draw changes the values after it.
 */
#include "standin/rules/world/Accounts.h"
#include "standin/rules/world/Random.h"

namespace standin {

namespace {

struct Character {
    const char* name;
    int32_t avatar;
    int32_t level;
};

constexpr Character ROSTER[] = {
    {"Elif Kaya", 10, 7}, {"Mert Demir", 1, 4},  {"Sofia Marín", 11, 9}, {"Jonas Weber", 2, 2},
    {"Can Aydın", 3, 10}, {"Chloé Roux", 12, 5}, {"Kenji Mori", 4, 6},   {"Oliver Hart", 5, 1},
    {"Zeynep Ak", 11, 3}, {"Diego Luna", 6, 8},  {"Mina Park", 10, 4},   {"Emre Şahin", 2, 6},
    {"Hugo Petit", 1, 3}, {"Lena Vogel", 12, 8}, {"Burak Öz", 5, 5},     {"Theo Lane", 3, 2},
    {"Yuna Sato", 10, 6}, {"Deniz Ersoy", 4, 7}, {"Pablo Ríos", 6, 1},   {"Ada Brook", 11, 2},
    {"Jiho Han", 2, 9},   {"Selin Tan", 12, 5},  {"Felix Roth", 5, 4},   {"Kerem Uçar", 1, 3},
};

constexpr int32_t PRESENT_KINDS = 8;
constexpr Millis LONG_TIME = 365 * DAY;

} // namespace

void Accounts::addComputers() {
    // Their past is the same whatever the seed of the run.
    Random random(0, 0);
    const Millis farOff = scheduler_.now() + LONG_TIME;
    for (const Character& character : ROSTER) {
        Account& account = create(character.name);
        account.isComputer = true;
        account.avatar = character.avatar;
        account.level = character.level;
        account.experience = random.between(0, account.experienceForNextLevel() - 1);
        account.wins = account.level * random.between(4, 14);
        account.losses = account.level * random.between(12, 24);
        account.draws = random.between(0, 2 * account.level);
        // Each win counts for 1500 to 9000, so 40 wins give 60000 to 360000 earned, and 50000 to
        // 200000 in money.
        account.earned = account.wins * 100 * random.between(15, 90);
        account.money = 20000 + account.earned / 2;
        account.gold = 5 * random.between(2, 30 * account.level);
        account.vip.until = account.level >= 7 ? farOff : 0;
        account.bonus.until = account.level % 3 == 0 ? farOff : 0;
        account.mafia.until = account.level == 8 ? farOff : 0;
        // Draws only from level 7 up, so moving a character across that level shifts the draws of
        // everyone after.
        account.typingColor = account.level >= 7 ? random.between(4, 6) : -1;
        computers_.push_back(account.id);
    }
    for (size_t i = 0; i < computers_.size(); ++i) {
        Account& account = at(computers_[i]);
        // With 24 characters these steps never lead back to oneself or to the same friend twice:
        // index 20 gets 21, 0, 5 and 11.
        for (size_t step : {1, 4, 9, 15}) {
            account.friends.push_back(computers_[(i + step) % computers_.size()]);
            if (random.oneIn(2))
                account.presents.push_back({account.friends.back(), random.between(1, PRESENT_KINDS)});
        }
    }
}

} // namespace standin
