#pragma once

#include "standin/rules/wire/Frame.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace standin {

using UserId = int32_t;
// Chosen by whoever carries the bytes.
using ConnectionId = int;

// The server's way out. Any of them may be left empty.
struct Outputs {
    std::function<void(ConnectionId, std::string_view bytes)> send;
    std::function<void(ConnectionId)> close;
    // What went wrong: an error report, a broken frame, a refusal.
    std::function<void(const std::string& line)> log;
    // What a person did, one terse line each, for whoever follows a session from outside.
    std::function<void(const std::string& line)> note;
};

// Knows who is signed in on which connection, and holds frames back until flush(): a client in the same
// process may then answer from inside the send callback without meeting a half-made change.
class Post {
public:
    explicit Post(Outputs outputs) : outputs_(std::move(outputs)) {}

    void attach(UserId user, ConnectionId connection) { connections_[user] = connection; }
    void detach(UserId user) { connections_.erase(user); }
    bool isOnline(UserId user) const { return connections_.contains(user); }
    std::vector<UserId> online() const;
    std::optional<UserId> userOn(ConnectionId connection) const;
    std::optional<ConnectionId> connectionOf(UserId user) const;

    // Does nothing for a user who is not signed in.
    void send(UserId user, const Frame& frame);
    void sendToAll(const Frame& frame);
    void sendOn(ConnectionId connection, const Frame& frame);
    void close(ConnectionId connection);
    void log(const std::string& line) const;
    void note(const std::string& line) const;
    void flush();

private:
    struct Item {
        ConnectionId connection;
        std::optional<std::string> bytes; // absent: close the connection
    };

    Outputs outputs_;
    std::map<UserId, ConnectionId> connections_;
    std::deque<Item> waiting_;
    bool flushing_ = false;
};

} // namespace standin
