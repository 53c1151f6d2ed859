#pragma once

#include <cstdint>
#include <span>

namespace standin {

// The client has a text for each number, which the amount must suit.
struct Card {
    int32_t number;
    int32_t amount;
};

// Drawn on the surprise fields and at the coffee fortune.
std::span<const Card> surpriseCards();
std::span<const Card> loveCards();

} // namespace standin
