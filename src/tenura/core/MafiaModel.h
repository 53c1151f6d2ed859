#pragma once

#include "platform/events/Link.h"

namespace zoltary {

class PlayerData;

/// Whom the local player has picked for a raid.
struct MafiaModel {
    void clear() { playerToRaid = nullptr; }

    Link<PlayerData> playerToRaid;
};

} // namespace zoltary
