#pragma once

#include "platform/events/Link.h"

#include <cstdint>
#include <vector>

namespace zoltary {

class Field;
class PlayerData;

/// One exchange proposal. "Offer" and "wanted" are as the proposer sees them.
struct ExchangeFieldsModel {
    /// Keeps myPlayer.
    void clear() { *this = {.myPlayer = myPlayer}; }

    Link<PlayerData> myPlayer;
    /// The other party.
    Link<PlayerData> playerToExchange;
    int32_t offerPrice = 0;
    int32_t wantedPrice = 0;
    std::vector<Field*> offerFields;
    std::vector<Field*> wantedFields;
};

} // namespace zoltary
