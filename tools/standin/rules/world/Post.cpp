/*
 * Queues outgoing frames and hands them to the outputs in the order they were queued. Sending
 * looks up connections and appends to waiting_, and nothing goes out before flush. Closing a
 * connection passes through the same queue, so frames queued earlier go first.
 */
#include "standin/rules/world/Post.h"

#include <utility>

namespace standin {

std::vector<UserId> Post::online() const {
    std::vector<UserId> users;
    for (const auto& entry : connections_)
        users.push_back(entry.first);
    return users;
}

std::optional<UserId> Post::userOn(ConnectionId connection) const {
    // The map is keyed by user, so the opposite direction needs a search.
    for (const auto& [user, candidate] : connections_)
        if (candidate == connection)
            return user;
    return std::nullopt;
}

std::optional<ConnectionId> Post::connectionOf(UserId user) const {
    const auto found = connections_.find(user);
    return found == connections_.end() ? std::nullopt : std::optional(found->second);
}

void Post::send(UserId user, const Frame& frame) {
    // A frame for a user without a connection is dropped, not kept for later.
    if (const auto connection = connectionOf(user))
        sendOn(*connection, frame);
}

void Post::sendToAll(const Frame& frame) {
    for (const auto& entry : connections_)
        sendOn(entry.second, frame);
}

void Post::sendOn(ConnectionId connection, const Frame& frame) {
    // Encoded at once, so later changes to the frame do not reach what is already queued.
    waiting_.push_back({connection, frame.bytes()});
}

void Post::close(ConnectionId connection) {
    // An entry without bytes stands for closing the connection.
    waiting_.push_back({connection, std::nullopt});
}

void Post::log(const std::string& line) const {
    if (outputs_.log)
        outputs_.log(line);
}

void Post::note(const std::string& line) const {
    if (outputs_.note)
        outputs_.note(line);
}

void Post::flush() {
    // An output may lead back into flush. The inner call returns at once, and the outer loop
    // delivers whatever was added, still in order.
    if (std::exchange(flushing_, true))
        return;
    while (!waiting_.empty()) {
        // Taken off the queue before the output is called, since that call may append to waiting_.
        const Item item = std::move(waiting_.front());
        waiting_.pop_front();
        // An entry whose output is not set is discarded, so the loop still comes to an end.
        if (item.bytes && outputs_.send)
            outputs_.send(item.connection, *item.bytes);
        else if (!item.bytes && outputs_.close)
            outputs_.close(item.connection);
    }
    flushing_ = false;
}

} // namespace standin
