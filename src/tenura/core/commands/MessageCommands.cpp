/*
 * Sends a chat line and puts the same line into the local chat model.
 */
#include "tenura/core/commands/MessageCommands.h"

#include "core/ioc/Context.h"
#include "tenura/lobby/ChatModel.h"

namespace zoltary {

void SendChatMessageCommand::describeClass(ClassBuilder<SendChatMessageCommand>& type) {
    type.extends<BaseNetCommand>().property("chatModel", &SendChatMessageCommand::chatModel);
}

void SendChatMessageCommand::execute(int32_t senderId, int32_t group, const std::string& text) {
    // The packet leaves out the sender; senderId serves only the local copy of the line.
    send({group, text});
    chatModel->addMessage({.from = senderId, .message = text, .group = group});
}

} // namespace zoltary
