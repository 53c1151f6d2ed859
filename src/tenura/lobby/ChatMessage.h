#pragma once

#include <cstdint>
#include <string>

namespace zoltary {

/// Any group but the lobby's is the id of a game.
struct ChatGroups {
    static constexpr int32_t LOBBY_GROUP = -2;
};

struct ChatMessage {
    /// The sender of a line that the server composed.
    static constexpr int32_t SYSTEM_SENDER_ID = -1;

    int32_t from = SYSTEM_SENDER_ID;
    /// Plain text.
    std::string message;
    int32_t group = ChatGroups::LOBBY_GROUP;
};

} // namespace zoltary
