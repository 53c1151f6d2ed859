#pragma once

#include "standin/rules/world/Accounts.h"
#include "standin/rules/world/Options.h"
#include "standin/rules/world/Random.h"

namespace standin {

// What every part of the server shares.
struct World {
    // The random streams of one run; a game's stream is FIRST_GAME plus its id.
    enum Stream { SEATS, CHAT, MAIL, TOKENS, SHOWCASE, FIRST_GAME };

    World(const Options& options, Outputs outputs, Millis now)
        : options(options), scheduler(now), post(std::move(outputs)), accounts(scheduler, post) {
        accounts.addComputers();
    }

    Millis now() const { return scheduler.now(); }
    Random random(uint64_t stream) const { return {options.seed, stream}; }

    Options options;
    Scheduler scheduler;
    Post post;
    Accounts accounts;
};

} // namespace standin
