#pragma once

#include "platform/events/Event.h"
#include "tenura/lobby/ChatMessage.h"

namespace zoltary {

/// The "change" that ChatModel sends on itself for each new line.
class ChatLogEvent : public Event {
public:
    explicit ChatLogEvent(ChatMessage chatMessage) : Event(CHANGE), chatMessage(std::move(chatMessage)) {}

    ChatMessage chatMessage;
};

} // namespace zoltary
