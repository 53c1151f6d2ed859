/*
 * Declares the chat and offline message requests. Only the chat line touches a local model; the
 * offline ones pack their arguments and send.
 */
#pragma once

#include "tenura/core/commands/BaseNetCommand.h"

namespace zoltary {

class ChatModel;

/// Adds the line to the chat too, as the server does not send it back.
class SendChatMessageCommand : public BaseNetCommand {
public:
    static void describeClass(ClassBuilder<SendChatMessageCommand>& type);

    void execute(int32_t senderId, int32_t group, const std::string& text);

    Link<ChatModel> chatModel;
};

class RequestOfflineMessagesCommand : public BaseNetCommand {
public:
    // Asks for a slice of a folder: firstIndex 20 with count 10 means ten messages from index 20.
    void execute(int32_t folder, int32_t firstIndex, int32_t count) { send({folder, firstIndex, count}); }
};

class OfflineMessageSendCommand : public BaseNetCommand {
public:
    void execute(int32_t receiverId, const std::string& text) { send({receiverId, text}); }
};

class OfflineMessageOperationCommand : public BaseNetCommand {
public:
    // These values go into the packet unchanged.
    static constexpr int32_t MARK_DELETE = 0;
    static constexpr int32_t MARK_READ = 1;
    static constexpr int32_t DELETE = 2;

    // The packet turns the parameters round: execute(MARK_READ, 57) sends {57, 1}.
    void execute(int32_t operation, int32_t messageId) { send({messageId, operation}); }
};

} // namespace zoltary
