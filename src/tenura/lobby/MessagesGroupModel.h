#pragma once

#include "platform/events/EventSource.h"
#include "tenura/lobby/MessageModel.h"

namespace zoltary {

/// A folder of offline messages.
class MessagesGroupModel : public EventSource {
public:
    static constexpr int32_t INBOX = 0;
    static constexpr int32_t OUTBOX = 1;

    explicit MessagesGroupModel(int32_t id) : id(id) {}

    /// In the language in use.
    std::string groupLabel() const;

    /// Sorts the messages in; the counts stay as they are.
    void addMessages(const MessageList& added);
    /// The same, but of each id the record loaded first is kept, and with it its read mark.
    void addPage(const MessageList& page);
    /// Lowers the count and broadcasts "offlineMessagesCountUpdate" if the record was here; always sends
    /// "change" on the folder.
    void removeMessage(const MessageModel& message);

    const int32_t id;
    /// On the server, loaded or not.
    int32_t messagesCount = 0;
    int32_t unreadMessagesCount = 0;
    /// Those loaded so far, newest first.
    MessageList messages;

private:
    void sortByDate();
};

} // namespace zoltary
