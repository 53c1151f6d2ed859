#pragma once

#include "standin/rules/world/Account.h"

namespace standin {

// Numbered as on the wire.
enum class Outcome : int32_t { Win, Draw, Loss };

struct Player {
    UserId id;
    int32_t seat;
    bool isComputer;
    int32_t money = 1500000;
    int32_t field = 0;
    std::optional<Outcome> outcome; // absent while he plays
    bool inPrison = false;
    int32_t failedEscapes = 0;
    int32_t turnsAway = 0;
    int32_t nextOfferRound = 0;

    bool isPlaying() const { return !outcome; }
};

// An exchange, as the proposer sees it.
struct Offer {
    UserId proposer = 0;
    UserId partner = 0;
    int32_t moneyWanted = 0;
    int32_t moneyOffered = 0;
    Integers fieldsWanted;
    Integers fieldsOffered;
};

} // namespace standin
