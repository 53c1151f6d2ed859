#pragma once

#include "core/ioc/ClassFwd.h"
#include "platform/events/EventSource.h"

#include <cstdint>

namespace zoltary {

class BytePacket;
class DataReader;
class PingSender;
class Socket;

/// Whoever tells the player that the server is out of reach: the scenes controller.
class IConnectionErrorDisplay {
public:
    virtual ~IConnectionErrorDisplay() = default;

    virtual void showConnectionError() = 0;
};

/// The one connection to the game server.
class ConnectionManager : public EventSource {
public:
    /// Sent when a connection has been made, after its first ping.
    static constexpr std::string_view CONNECT = "connect";

    static void describeClass(ClassBuilder<ConnectionManager>& type);

    /// Drops the old connection with whatever of it was not yet routed. A server named in the settings holds
    /// over the configured one.
    void connect();

    /// Sends the packet's `input`. While there is no connection the packet is dropped without a word.
    void send(BytePacket& packet);

    bool isConnected() const { return isConnected_; }

    std::string server;
    int32_t port = 0;
    Link<DataReader> dataReader;
    Link<PingSender> pingSender;
    /// Looked up when first needed, unless configured.
    Link<IConnectionErrorDisplay> scenesController;

private:
    void onConnect();
    void onData();
    void fail(const std::string& reason);

    std::shared_ptr<Socket> sock_;
    bool isConnected_ = false;
};

} // namespace zoltary
