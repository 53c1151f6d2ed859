/*
 * Feeds chat lines and offline messages from the server into their models. Chat goes to the chat
 * model, with the server's own lines translated first. Offline messages live in two shared
 * folders, inbox and outbox, whose counts and contents arrive in separate notices, so a folder may
 * count more messages than it holds. Each change to a folder is followed by a broadcast that tells
 * the views to read it again.
 */
#include "core/utils/Wrapping.h"
#include "tenura/config/Texts.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/lobby/MessageDataParser.h"
#include "tenura/lobby/OfflineMessagesModel.h"
#include "tenura/net/events/NoticeListener.h"

namespace zoltary {

namespace {

/// The server's own lines are "key, argument"; any further piece is dropped.
std::string composeSystemLine(std::string_view text) {
    constexpr std::string_view SEPARATOR = ", ";
    const size_t keyEnd = text.find(SEPARATOR);
    // Without a separator the whole text is the key, and the line takes no argument.
    if (keyEnd == std::string_view::npos)
        return localized(text);
    const std::string_view rest = text.substr(keyEnd + SEPARATOR.size());
    // For "greet, Anna, 5" the key is "greet" and the argument "Anna". When no second separator
    // follows, find gives npos and substr takes all that is left.
    return localized(text.substr(0, keyEnd), rest.substr(0, rest.find(SEPARATOR)));
}

void announceCounts() {
    broadcast("game", "unreadMessagesCountUpdate");
    broadcast("game", "offlineMessagesCountUpdate");
}

class ChatMessageEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        ChatMessage line{.from = values.intAt(0), .message = values.textAt(2), .group = values.intAt(1)};
        // Only the server's lines are split and translated. A player's text is passed on as
        // written, so a comma in it has no effect.
        if (line.from == ChatMessage::SYSTEM_SENDER_ID)
            line.message = composeSystemLine(line.message);
        chatModel->addMessage(line);
    }
};

/// The client does not show who joins a chat.
class ChatJoinEventListener : public BytePacketEvent {};

class OfflineMessagesCountEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        OfflineMessagesModel& folders = OfflineMessagesModel::isntance();
        folders.inbox.messagesCount = values.intAt(0);
        folders.inbox.unreadMessagesCount = values.intAt(1);
        // The notice has no unread count for the outbox, so that one is not touched.
        folders.outbox.messagesCount = values.intAt(2);
        announceCounts();
    }
};

class OfflineMessagesListEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        OfflineMessagesModel& folders = OfflineMessagesModel::isntance();
        // Any id other than the outbox's selects the inbox, so an unknown folder id is not
        // rejected.
        MessagesGroupModel& folder = values.intAt(0) == folders.outbox.id ? folders.outbox : folders.inbox;
        folder.addPage(MessageDataParser::parse(values.listAt(1), *userDataManager));
        broadcast("game", "offlineMessagesUpdate");
    }
};

class SingleMessageEventListener : public NoticeListener {
    void apply(const PacketValues& values) override {
        const MessageList arrived = MessageDataParser::parse(values.listAt(0), *userDataManager);
        // A message that could not be parsed must not raise the counts, which would then announce
        // a letter that the inbox never received.
        if (arrived.empty())
            return;
        MessagesGroupModel& inbox = OfflineMessagesModel::isntance().inbox;
        inbox.addMessages(arrived);
        inbox.messagesCount = wrapAdd(inbox.messagesCount, 1);
        inbox.unreadMessagesCount = wrapAdd(inbox.unreadMessagesCount, 1);
        announceCounts();
    }
};

} // namespace

void addMessageListeners(ClassRegistry& registry) {
    registry.addPackage<ChatMessageEventListener, ChatJoinEventListener, OfflineMessagesCountEventListener,
                        OfflineMessagesListEventListener, SingleMessageEventListener>(LISTENER_PACKAGE);
}

} // namespace zoltary
