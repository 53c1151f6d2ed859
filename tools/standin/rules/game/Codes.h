#pragma once

#include <cstdint>

namespace standin {

// A client that waits for an answer goes on only with a code of that operation's own family.
enum class Refusal : int32_t {
    BuyImpossible = 1,
    BuyOwned = 2,
    BuyTooDear = 3,
    SellImpossible = 4,
    ExchangeWanted = 5,
    ExchangeOffered = 6,
    RaidImpossible = 7,
    RiskImpossible = 8,
    BuildTooDear = 9,
    BuildNotYours = 10,
    BuildUnowned = 11,
    BuildNoCity = 12,
    BuyBackUnowned = 13,
    BuyBackNotYours = 14,
    BuyBackNotMortgaged = 15,
    MortgageUnowned = 16,
    MortgageNotYours = 17,
    MortgageImpossible = 18,
    BuildImpossible = 19,
};

// Why a player's money changed.
enum class Reason : int32_t { Stay, Racket, Bonus, MoneyTree, Tax, Toll, Risk, Surprise, Love };

} // namespace standin
