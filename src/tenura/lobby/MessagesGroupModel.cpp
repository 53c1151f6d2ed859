/*
 * Keeps one folder of messages sorted newest first as messages and pages arrive and single ones
 * are removed. Both ways of adding append first and then sort the whole list.
 */
#include "tenura/lobby/MessagesGroupModel.h"

#include "core/broadcasting/Bus.h"
#include "core/utils/Wrapping.h"
#include "tenura/config/Texts.h"

#include <algorithm>
#include <set>

namespace zoltary {

std::string MessagesGroupModel::groupLabel() const {
    return localized(id == OUTBOX ? "outboxMessagesLabel" : "inboxMessagesLabel");
}

void MessagesGroupModel::addMessages(const MessageList& added) {
    messages.insert(messages.end(), added.begin(), added.end());
    sortByDate();
}

void MessagesGroupModel::addPage(const MessageList& page) {
    messages.insert(messages.end(), page.begin(), page.end());
    // Local copies all have the id 0, yet are different messages.
    std::set<int32_t> seen;
    // The page was appended, so the record already held comes first and wins: ids 7, 5 plus a page
    // of 5, 4 leave 7, 5, 4. This has to happen before the sort mixes old and new.
    std::erase_if(messages, [&](const auto& entry) {
        return entry->messageId != 0 && !seen.insert(entry->messageId).second;
    });
    sortByDate();
}

void MessagesGroupModel::removeMessage(const MessageModel& message) {
    // Matched by address, since an id of 0 does not single out a message.
    const auto found = std::ranges::find(messages, &message, [](const auto& entry) { return entry.get(); });
    if (found != messages.end()) {
        messages.erase(found);
        messagesCount = wrapSub(messagesCount, 1);
        broadcast("game", "offlineMessagesCountUpdate");
    }
    dispatchEvent(Event::CHANGE);
}

void MessagesGroupModel::sortByDate() {
    std::ranges::stable_sort(messages, std::greater(), &MessageModel::sendDate);
}

} // namespace zoltary
