#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <poll.h>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// A TCP port on the loopback address with its connections. Nothing in it blocks.
class Listener {
public:
    struct Events {
        std::function<void(int connection)> opened;
        std::function<void(int connection, std::string_view bytes)> received;
        std::function<void(int connection)> closed;
    };

    // Port 0 picks a free one. Throws std::system_error when the port cannot be had.
    Listener(uint16_t port, Events events);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    uint16_t port() const { return port_; }

    // Both take effect in the next flush(); a closed connection first gets what was sent to it.
    void send(int connection, std::string_view bytes);
    void close(int connection);

    // Accepts and reads whatever is waiting.
    void receive();
    void flush();
    void addWaits(std::vector<pollfd>& waits) const;

private:
    struct Peer {
        int socket;
        std::string unsent;
        bool isClosing = false;
    };

    void read(int connection, Peer& peer);
    static void write(Peer& peer);

    Events events_;
    int socket_;
    uint16_t port_;
    std::map<int, Peer> peers_;
    int lastConnection_ = 0;
};

} // namespace standin
