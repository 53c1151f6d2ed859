/*
 * Stores offline messages and sends them to clients in pages, along with their counts. Messages
 * stay in one list for good, and deleting sets a flag for one folder, so that ids keep matching
 * positions and the other side keeps its copy. folder picks a user's visible messages, and both
 * sendCounts and page work on its result. With ambience on, computer players answer people's
 * letters.
 */
#include "standin/rules/lobby/Mail.h"

#include "standin/rules/game/SmallTalk.h"

#include <algorithm>
#include <span>

namespace standin {

namespace {

constexpr int32_t MARK_READ = 1;
// Must match the number of values that withRecords adds for each message.
constexpr size_t RECORD_VALUES = 6;
constexpr Millis REPLY_DELAY = 5 * SECOND;

Frame withRecords(Frame frame, std::span<const Mail::Message> messages) {
    frame.list(messages.size(), RECORD_VALUES);
    for (const auto& message : messages)
        frame.add(message.id, message.sender, message.receiver, message.isRead,
                  static_cast<double>(message.sent), message.text);
    return frame;
}

} // namespace

std::vector<Mail::Message> Mail::folder(UserId user, Folder folder) const {
    std::vector<Message> found;
    std::copy_if(messages_.rbegin(), messages_.rend(), std::back_inserter(found),
                 [&](const Message& message) {
                     // The folder decides which side of the message has to be the user, and its
                     // number also picks the deletion flag.
                     return (folder == INBOX ? message.receiver : message.sender) == user &&
                            !message.deletedFrom[folder];
                 });
    return found;
}

void Mail::sendCounts(UserId user) {
    const auto inbox = folder(user, INBOX);
    const auto unread = std::ranges::count(inbox, false, &Message::isRead);
    world_.post.send(user,
                     Frame(Packet::MessageCounts, static_cast<int32_t>(inbox.size()),
                           static_cast<int32_t>(unread), static_cast<int32_t>(folder(user, OUTBOX).size())));
}

void Mail::write(Account& sender, UserId receiverId, const std::string& text) {
    Account* receiver = world_.accounts.find(receiverId);
    if (!receiver)
        return;
    // The id is the new size of the list, which lets apply find a message by its id without a
    // search.
    messages_.push_back(
        {static_cast<int32_t>(messages_.size()) + 1, sender.id, receiverId, world_.now(), text});
    world_.post.send(receiverId, withRecords(Frame(Packet::NewMessage), {&messages_.back(), 1}));

    // The answer goes through write again, but its receiver is a person, so it brings no further
    // answer.
    if (world_.options.ambience && receiver->isComputer && !sender.isComputer)
        world_.scheduler.after(REPLY_DELAY, [this, receiver, to = sender.id] {
            write(*receiver, to, std::string(smallTalk(Occasion::Letter, random_)));
        });
}

void Mail::page(Account& account, int32_t folderId, int32_t first, int32_t count) {
    const auto messages = folder(account.id, folderId == OUTBOX ? OUTBOX : INBOX);
    const auto size = static_cast<int32_t>(messages.size());
    // Clamping first to the size keeps the upper bound for count from going negative. With 12
    // messages, first 10 and count 5 give the last two, and first 30 gives an empty page.
    first = std::clamp(first, 0, size);
    const auto wanted = std::span(messages).subspan(first, std::clamp(count, 0, size - first));
    world_.post.send(account.id, withRecords(Frame(Packet::Messages, folderId), wanted));
}

// Any operation but MARK_READ deletes. Only the receiver can mark a message as read, and ids out
// of range or messages of others are ignored.
void Mail::apply(Account& account, int32_t messageId, int32_t operation) {
    if (messageId < 1 || messageId > std::ssize(messages_))
        return;
    Message& message = messages_[messageId - 1];
    const bool isReceiver = message.receiver == account.id;
    if (operation == MARK_READ)
        message.isRead |= isReceiver;
    else if (isReceiver || message.sender == account.id)
        message.deletedFrom[isReceiver ? INBOX : OUTBOX] = true;
}

} // namespace standin
