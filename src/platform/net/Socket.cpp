/*
 * Turns a connection's callbacks into events that are dispatched later through the clock. Outgoing
 * bytes gather in write() until flush() sends them, and incoming ones gather until readAll() takes
 * them. Each connect() starts a new attempt, and close() ends it together with both buffers, so
 * notices still queued for an old attempt are dropped.
 */
#include "platform/net/Socket.h"

#include "platform/events/Errors.h"
#include "platform/time/Clock.h"

#include <utility>

namespace zoltary {
namespace {

constexpr char POLICY_REQUEST[] = "<policy-file-request/>";
constexpr double POLICY_TIMEOUT = 3000;

} // namespace

void Socket::requestPolicy(const std::string& host, int port) {
    const auto socket = make<Socket>(host, port);
    Socket* asker = socket.get();
    const auto ask = [asker] {
        // The closing zero is a part of the request.
        asker->write(toBytes({POLICY_REQUEST, sizeof POLICY_REQUEST}));
        asker->flush();
    };
    socket->addEventListener(CONNECT, {asker, ask});
    socket->addEventListener(SOCKET_DATA, {asker, &Socket::close});
    // This handler's copy of the pointer keeps the socket alive until the timeout. The listeners
    // above hold the plain pointer, so that the socket does not own itself.
    callLater(POLICY_TIMEOUT, {asker, [socket] { socket->close(); }});
}

void Socket::connect(const std::string& host, int port) {
    close();
    // The attempt must exist before connecting, because the observer may be called during the call
    // below and later() drops notices that have no attempt.
    attempt_.emplace();
    connection_ = Network::instance().connect(host, port, *this);
}

void Socket::close() {
    connection_.reset();
    attempt_.reset();
    connected_ = false;
    outgoing_.clear();
    incoming_.clear();
}

void Socket::write(std::span<const uint8_t> bytes) {
    requireConnected();
    outgoing_.insert(outgoing_.end(), bytes.begin(), bytes.end());
}

void Socket::flush() {
    requireConnected();
    if (!outgoing_.empty())
        connection_->send(std::exchange(outgoing_, {}));
}

Bytes Socket::readAll() {
    return std::exchange(incoming_, {});
}

void Socket::opened() {
    later([this] {
        connected_ = true;
        dispatchEvent(CONNECT);
    });
}

void Socket::received(Bytes bytes) {
    later([this, bytes = std::move(bytes)] {
        incoming_.insert(incoming_.end(), bytes.begin(), bytes.end());
        dispatchEvent(SOCKET_DATA);
    });
}

void Socket::ended(Connection::End end, const std::string& reason) {
    later([this, end, reason] {
        // Closing comes before the event, so that a listener may call connect() at once without
        // its new connection being closed here.
        close();
        if (end == Connection::End::Closed)
            dispatchEvent(CLOSE);
        else
            dispatchEvent(ErrorEvent(end == Connection::End::Forbidden ? SECURITY_ERROR : IO_ERROR, reason));
    });
}

void Socket::later(std::function<void()> notice) {
    if (!attempt_)
        return;
    // The handle expires once close() or connect() ends this attempt, even if a new one has begun
    // by the time the notice is due.
    callLater(0, {this, [attempt = attempt_->lifetime(), notice = std::move(notice)] {
                      if (!attempt.expired())
                          notice();
                  }});
}

void Socket::requireConnected() const {
    if (!connected_)
        throw Error("The socket is not connected");
}

} // namespace zoltary
