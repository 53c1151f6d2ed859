#pragma once

#include "platform/net/Network.h"
#include "support/Replacement.h"

#include <map>
#include <optional>

namespace zoltary {

/// The far end of a connection in memory. Both ends hear of each other through the clock.
class FakePeer : public Object {
public:
    FakePeer(std::string host, int port, Connection::Observer& client)
        : host(std::move(host)), port(port), client_(&client) {}

    /// False once either end has closed.
    bool isOpen() const { return client_ != nullptr; }
    /// One call is one data notice of the client's socket.
    void send(Bytes bytes);
    void close(Connection::End end = Connection::End::Closed);

    /// What the client has sent since the last call, unless `onData` took it.
    Bytes takeReceived();

    const std::string host;
    const int port;
    std::function<void(const Bytes&)> onData;
    /// The client closed the connection.
    std::function<void()> onClose;

private:
    friend class FakeNetwork;
    class ClientEnd;

    void receive(const Bytes& bytes);

    Connection::Observer* client_;
    Bytes received_;
};

/// A network in memory, for sockets and for fetching by URL.
class FakeNetwork : public Replacement<Network>, public Object {
public:
    using OnAccept = std::function<void(const std::shared_ptr<FakePeer>&)>;

    /// Accepts connections to this port of any host; those to other ports are refused.
    void listen(int port, OnAccept onAccept = nullptr) { listeners_[port] = std::move(onAccept); }
    void stopListening(int port) { listeners_.erase(port); }
    /// The connection that was accepted last. Throws Error when there was none.
    FakePeer& peer() const;

    std::unique_ptr<Connection> connect(const std::string& host, int port,
                                        Connection::Observer& observer) override;
    void download(const std::string& url, std::function<void(Download)> done) override;

    /// Every host and port that was asked for, accepted or not.
    std::vector<std::pair<std::string, int>> attempts;
    std::vector<std::shared_ptr<FakePeer>> peers;

    /// What URLs answer: first this table, then the function; the rest fail.
    std::map<std::string, Bytes> pages;
    std::function<std::optional<Bytes>(const std::string& url)> servePage;
    std::vector<std::string> requestedUrls;

private:
    void accept(const std::shared_ptr<FakePeer>& peer);

    std::map<int, OnAccept> listeners_;
};

} // namespace zoltary
