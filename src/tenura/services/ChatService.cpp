#include "tenura/services/ChatService.h"

#include "core/datavalue/LazyProxy.h"
#include "core/ioc/ClassBuilder.h"
#include "core/net/BytePacket.h"
#include "core/net/ConnectionManager.h"

namespace zoltary {

void ChatService::describeClass(ClassBuilder<ChatService>& type) {
    type.named("services.ChatService")
        .property("connectionManager", &ChatService::connectionManager)
        .property("chatMessage", &ChatService::chatMessage)
        .property("gameModel", &ChatService::gameModel);
}

void ChatService::sendMessage(const std::string& message, int32_t group) {
    chatMessage->input = {group, message};
    connectionManager->send(*chatMessage);
}

} // namespace zoltary
