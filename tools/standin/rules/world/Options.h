#pragma once

#include "standin/rules/world/Scheduler.h"

namespace standin {

struct Options {
    uint64_t seed = 1;
    // Computer players chat, answer letters and keep games of their own running.
    bool ambience = true;
    bool dailyBonus = true;
    // How long the free seats of a table are kept for other people before computer players take them.
    Millis seatsKeptFor = 3 * SECOND;
    // After so many rounds the richest player wins.
    int32_t roundLimit = 80;
};

} // namespace standin
