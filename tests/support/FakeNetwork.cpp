/*
 * Joins the code under test to peers that the test controls, without sockets. connect() notes the
 * attempt, makes a FakePeer and a ClientEnd that shares its ownership, and leaves accept() to the
 * clock, so the client hears of success or failure later. `client_` marks an open connection: the
 * side that closes first sets it to null, and a close from the other side then does nothing.
 * Downloads answer inside the call.
 */
#include "support/FakeNetwork.h"

#include "platform/events/Errors.h"
#include "platform/time/Clock.h"

#include <utility>

namespace zoltary {

class FakePeer::ClientEnd : public Connection {
public:
    explicit ClientEnd(std::shared_ptr<FakePeer> peer) : peer_(std::move(peer)) {}

    ~ClientEnd() override {
        // Null means that the peer has closed already and the client was told, so onClose stays
        // silent.
        if (!std::exchange(peer_->client_, nullptr))
            return;
        callLater(0, {peer_.get(), [peer = peer_.get()] {
                          if (peer->onClose)
                              peer->onClose();
                      }});
    }

    void send(const Bytes& bytes) override {
        if (!peer_->isOpen())
            return;
        // With onData set, the bytes travel through the clock, so the handler does not run inside
        // the client's send(). Without it they are ready for takeReceived() as soon as send()
        // returns.
        if (peer_->onData)
            callLater(0, {peer_.get(), [peer = peer_.get(), bytes] { peer->receive(bytes); }});
        else
            peer_->receive(bytes);
    }

private:
    std::shared_ptr<FakePeer> peer_;
};

void FakePeer::send(Bytes bytes) {
    if (client_)
        client_->received(std::move(bytes));
}

void FakePeer::close(Connection::End end) {
    // Set to null before the notice goes out, so isOpen() is already false while the client
    // handles it, and a ClientEnd destroyed there does not call onClose.
    if (client_)
        std::exchange(client_, nullptr)->ended(end, "The peer ended the connection");
}

Bytes FakePeer::takeReceived() {
    return std::exchange(received_, {});
}

void FakePeer::receive(const Bytes& bytes) {
    if (onData)
        onData(bytes);
    else
        received_.insert(received_.end(), bytes.begin(), bytes.end());
}

FakePeer& FakeNetwork::peer() const {
    if (peers.empty())
        throw Error("No connection has been accepted");
    return *peers.back();
}

std::unique_ptr<Connection> FakeNetwork::connect(const std::string& host, int port,
                                                 Connection::Observer& observer) {
    attempts.emplace_back(host, port);
    const auto peer = make<FakePeer>(host, port, observer);
    callLater(0, {this, [this, peer] { accept(peer); }});
    return std::make_unique<FakePeer::ClientEnd>(peer);
}

void FakeNetwork::accept(const std::shared_ptr<FakePeer>& peer) {
    const auto listener = listeners_.find(peer->port);
    // The client may have dropped the connection before this task ran; close() then does nothing,
    // and the peer is not listed.
    if (!peer->isOpen() || listener == listeners_.end())
        return peer->close(Connection::End::Failed);
    peers.push_back(peer);
    peer->client_->opened();
    // A copy, so that the callback may replace or remove the listener of its own port while it
    // runs.
    if (const OnAccept onAccept = listener->second)
        onAccept(peer);
}

void FakeNetwork::download(const std::string& url, std::function<void(Download)> done) {
    requestedUrls.push_back(url);
    const auto body = pages.contains(url) ? pages[url] : servePage ? servePage(url) : std::nullopt;
    done(body ? Download{.body = *body} : Download{.failure = "HTTP status 404"});
}

} // namespace zoltary
