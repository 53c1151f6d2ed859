#pragma once

#include "core/ioc/ClassFwd.h"
#include "core/services/IService.h"
#include "platform/events/Link.h"

#include <string>

namespace zoltary {

class BytePacket;
class ConnectionManager;
class LazyProxy;

/// Sends a chat line without showing it here. The chat views use SendChatMessageCommand, which does both.
class ChatService : public IService {
public:
    static void describeClass(ClassBuilder<ChatService>& type);

    void sendMessage(const std::string& message, int32_t group);

    Link<ConnectionManager> connectionManager;
    Link<BytePacket> chatMessage;
    Link<LazyProxy> gameModel;
};

} // namespace zoltary
