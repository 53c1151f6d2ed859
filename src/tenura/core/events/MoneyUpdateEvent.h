/*
 * Tells listeners whose money changes and by how much; the event itself alters no balance.
 */
#pragma once

#include "platform/events/Event.h"
#include "tenura/player/PlayerData.h"

namespace zoltary {

/// Travels on "game".
class MoneyUpdateEvent : public Event {
public:
    static constexpr std::string_view MONEY_CHANGE = "moneyChange";

    MoneyUpdateEvent(PlayerData& playerData, int32_t moneyValue)
        : Event(MONEY_CHANGE), playerData(&playerData), moneyValue(moneyValue) {}

    // Refers to the live record, so a listener sees the player as he is at that moment.
    Link<PlayerData> playerData;
    /// Negative for a payment.
    int32_t moneyValue;
};

} // namespace zoltary
