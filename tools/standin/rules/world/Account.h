/*
 * Holds what is known of one user as plain data that other classes change directly. The few
 * methods derive values from it, and whoever changes a field also has to tell the clients.
 */
#pragma once

#include "standin/rules/world/Post.h"
#include "standin/rules/world/Scheduler.h"

namespace standin {

// Keeps a sum of money within what the wire can carry.
int32_t saturated(int64_t amount);

// A paid status: VIP, bonus or mafia.
struct Status {
    Millis until = 0;
    bool forOneGame = false;

    // The end moment itself no longer counts. An until of 0 is a status without paid time, and
    // forOneGame holds regardless of the clock.
    bool isActive(Millis now) const { return forOneGame || now < until; }
};

struct Present {
    UserId sender;
    int32_t id;
};

struct Account {
    // Bounds the regular refill, not the energy that is bought.
    static constexpr int32_t MAX_ENERGY = 10;
    static constexpr int32_t MAX_LEVEL = 10;
    static constexpr int32_t LAST_AVATAR = 12;

    UserId id = 0;
    std::string name;
    bool isComputer = false;
    bool isModerator = false;

    int32_t gold = 1000;
    int32_t money = 50000;
    int32_t energy = MAX_ENERGY;
    Status vip, bonus, mafia;

    int32_t level = 0;
    int32_t experience = 0;
    int32_t wins = 0, losses = 0, draws = 0;
    int32_t earned = 0;

    int32_t avatar = 0;
    bool usesAvatar = true;
    int32_t typingColor = -1;

    std::vector<UserId> friends;
    std::vector<Present> presents;

    int32_t bonusStreak = 0;
    // Means something only while bonusStreak is above 0.
    Millis lastDailyBonus = 0;
    Millis bannedUntil = 0;
    Millis silencedUntil = 0;

    int32_t games() const { return wins + losses + draws; }
    // Runs from 100 at level 0 to 1100 at level 10.
    int32_t experienceForNextLevel() const { return 100 * (level + 1); }
    void gainExperience(int32_t points);
};

} // namespace standin
