/*
 * Supplies the two card decks as views of static arrays, which stay valid after the call.
 */
#include "standin/rules/game/Cards.h"

namespace standin {

std::span<const Card> surpriseCards() {
    static constexpr Card CARDS[] = {{0, 200000}, {1, -40000}, {2, 80000},   {3, -100000},
                                     {4, 150000}, {5, -30000}, {6, 50000},   {7, -20000},
                                     {8, 60000},  {9, -70000}, {10, 100000}, {11, -50000}};
    return CARDS;
}

// Numbers start at 0 again, so a card's number identifies it only within its own deck.
std::span<const Card> loveCards() {
    static constexpr Card CARDS[] = {{0, 150000}, {1, -80000}, {2, 60000},
                                     {3, -30000}, {4, 100000}, {5, -120000}};
    return CARDS;
}

} // namespace standin
