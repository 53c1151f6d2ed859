#pragma once

#include "standin/rules/game/Player.h"

#include <set>

namespace standin {

// Takes the place of chance and of the computer players' judgement, for as long as its entries last.
struct Script {
    struct Roll {
        int32_t first;
        int32_t second;
        // The token is put wherever it must start in order to end here.
        std::optional<int32_t> landsOn;
    };

    // By player; prison rolls take from it too.
    std::map<UserId, std::deque<Roll>> rolls;
    std::deque<int32_t> cards;
    std::deque<int32_t> compassTargets;
    // Whether the next risk game, call to the police or raid goes well.
    std::deque<bool> luck;
    // Whether a computer player accepts the next exchange or draw.
    std::deque<bool> answers;
    // By computer player: proposed in his next turn.
    std::map<UserId, Offer> offers;
    std::set<UserId> drawRequests;

    void roll(UserId player, int32_t first, int32_t second) { rolls[player].push_back({first, second}); }
    void landOn(UserId player, int32_t field) { rolls[player].push_back({1, 2, field}); }

    template <class Value>
    static Value nextOr(std::deque<Value>& entries, Value otherwise) {
        if (entries.empty())
            return otherwise;
        const Value value = entries.front();
        entries.pop_front();
        return value;
    }
};

} // namespace standin
