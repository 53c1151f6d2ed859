/*
 * Runs a Server in memory, handing it frames as bytes and time as a number, so that tests need
 * neither sockets nor a real clock. What the server sends goes through the callbacks to the Client
 * of that connection, which holds the notices until a test takes them. Time stands still between
 * calls to wait, so timed work needs one.
 */
#pragma once

#include "standin/Client.h"

#include <gmock/gmock.h>

namespace standin {

inline constexpr Millis START_TIME = 1'700'000'000'000;
inline constexpr Options QUIET{.ambience = false, .dailyBonus = false};

// A server on a clock of its own, with its clients.
class Rig {
public:
    // The callbacks use clients_, which is built after server, so they may run only once
    // construction is over. They also hold this, so a Rig must stay where it is.
    explicit Rig(const Options& options = QUIET)
        : server(options,
                 {.send = [this](ConnectionId to, std::string_view bytes) { clients_.at(to).receive(bytes); },
                  .close = [this](ConnectionId to) { clients_.at(to).isClosed = true; },
                  .log = [this](const std::string& line) { log.push_back(line); }},
                 START_TIME) {}

    Client& connect() {
        // The connection id is the index in clients_. A deque keeps references to earlier clients
        // valid as it grows.
        Client& client = clients_.emplace_back(Client{static_cast<ConnectionId>(clients_.size())});
        server.connect(client.connection);
        return client;
    }

    Client& logIn(const std::string& login, const std::string& password = "secret") {
        Client& client = connect();
        send(client, Packet::GuestLogin, login, password);
        return client;
    }

    template <class... Fields>
    void send(Client& client, Packet type, const Fields&... fields) {
        server.receive(client.connection, Frame(type, fields...).bytes(), now);
    }

    // The values of the one notice of type `answer` that the request brings.
    template <class... Fields>
    Integers ask(Client& client, Packet answer, Packet request, const Fields&... fields) {
        // Lets out what is already due, so that it is not taken for the answer.
        wait(0);
        client.notices.clear();
        send(client, request, fields...);
        const auto notices = client.take(answer);
        // INT32_MIN stands for no notice as well as for several.
        return notices.size() == 1 ? notices[0].integers() : Integers{INT32_MIN};
    }

    void wait(Millis time) { server.advance(now += time); }

    void waitUntil(const std::function<bool()>& condition) {
        // The comma runs the server at the present time before each look at the condition.
        for (const Millis limit = now + 10 * MINUTE; wait(0), !condition(); wait(100))
            if (now > limit)
                throw std::runtime_error("waited in vain");
    }

    Millis now = START_TIME;
    std::vector<std::string> log;
    Server server;

private:
    std::deque<Client> clients_;
};

} // namespace standin
