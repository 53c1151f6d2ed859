#include "standin/hosts/Listener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace standin {

namespace {

constexpr int SOCKET_FLAGS = SOCK_NONBLOCK | SOCK_CLOEXEC;
// A peer that lets this much pile up has stopped reading.
constexpr size_t MAX_UNSENT = 32 << 20;

bool shouldRetry() {
    return errno == EAGAIN || errno == EINTR;
}

void switchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

} // namespace

Listener::Listener(uint16_t port, Events events)
    : events_(std::move(events)), socket_(socket(AF_INET, SOCK_STREAM | SOCKET_FLAGS, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    switchOn(socket_, SOL_SOCKET, SO_REUSEADDR);
    if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        const int error = errno;
        ::close(socket_);
        throw std::system_error(error, std::generic_category(),
                                "cannot listen on port " + std::to_string(port));
    }
    port_ = ntohs(address.sin_port);
}

Listener::~Listener() {
    for (const auto& entry : peers_)
        ::close(entry.second.socket);
    ::close(socket_);
}

void Listener::send(int connection, std::string_view bytes) {
    if (const auto found = peers_.find(connection); found != peers_.end() && !found->second.isClosing)
        found->second.unsent += bytes;
}

void Listener::close(int connection) {
    if (const auto found = peers_.find(connection); found != peers_.end())
        found->second.isClosing = true;
}

void Listener::receive() {
    for (int socket; (socket = accept4(socket_, nullptr, nullptr, SOCKET_FLAGS)) >= 0;) {
        switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
        peers_[++lastConnection_] = {socket};
        events_.opened(lastConnection_);
    }
    for (auto& [connection, peer] : peers_)
        read(connection, peer);
}

void Listener::read(int connection, Peer& peer) {
    char buffer[16384];
    while (!peer.isClosing) {
        const ssize_t size = recv(peer.socket, buffer, sizeof buffer, 0);
        if (size > 0)
            events_.received(connection, {buffer, static_cast<size_t>(size)});
        else if (size < 0 && shouldRetry())
            return;
        else
            peer.isClosing = true;
    }
}

void Listener::flush() {
    for (auto entry = peers_.begin(); entry != peers_.end();) {
        auto& [connection, peer] = *entry;
        write(peer);
        if (peer.isClosing && peer.unsent.empty()) {
            ::close(peer.socket);
            events_.closed(connection);
            entry = peers_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void Listener::write(Peer& peer) {
    if (peer.unsent.empty())
        return;
    const ssize_t size = ::send(peer.socket, peer.unsent.data(), peer.unsent.size(), MSG_NOSIGNAL);
    if (size >= 0) {
        peer.unsent.erase(0, size);
    } else if (!shouldRetry() || peer.unsent.size() > MAX_UNSENT) {
        peer.unsent.clear();
        peer.isClosing = true;
    }
}

void Listener::addWaits(std::vector<pollfd>& waits) const {
    waits.push_back({socket_, POLLIN});
    for (const auto& [connection, peer] : peers_) {
        const int events = (peer.isClosing ? 0 : POLLIN) | (peer.unsent.empty() ? 0 : POLLOUT);
        waits.push_back({peer.socket, static_cast<short>(events)});
    }
}

} // namespace standin
