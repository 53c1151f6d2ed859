/*
 * Finds the other party of a message and sends new ones, entering each in the local outbox before
 * the command goes out.
 */
#include "gameui/lobbyscene/messages/Correspondence.h"

#include "core/broadcasting/Bus.h"
#include "core/utils/Wrapping.h"
#include "platform/time/Clock.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/MessageCommands.h"
#include "tenura/lobby/OfflineMessagesModel.h"
#include "tenura/user/UserData.h"

#include <algorithm>

namespace zoltary {

// The reference points into the message, so it is valid only as long as the message is.
const std::shared_ptr<UserData>& correspondentOf(const MessageModel& message, int32_t group) {
    return group == MessagesGroupModel::INBOX ? message.sender : message.receiver;
}

void sendOfflineMessage(const std::shared_ptr<UserData>& receiver, std::string text) {
    // Receivers take a carriage return for the end of a line.
    std::ranges::replace(text, '\n', '\r');
    MessagesGroupModel& outbox = OfflineMessagesModel::isntance().outbox;
    // The total and the list grow together, so the number of records still to be loaded stays the
    // same.
    outbox.messagesCount = wrapAdd(outbox.messagesCount, 1);
    const MessageModel copy{.receiver = receiver, .sendDate = Clock::instance().wallTime(), .message = text};
    // The newest message comes first. The copy has no sender, which an outbox row does not need.
    outbox.messages.insert(outbox.messages.begin(), std::make_shared<MessageModel>(copy));
    broadcast("game", "offlineMessagesCountUpdate");
    CommandsManager::execute<OfflineMessageSendCommand>(receiver->userId, text);
}

} // namespace zoltary
