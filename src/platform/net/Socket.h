#pragma once

#include "platform/events/EventSource.h"
#include "platform/io/Bytes.h"
#include "platform/net/Network.h"

#include <optional>

namespace zoltary {

/// A TCP client socket. Its notices come later, through the clock. A connection ends with at most one of
/// CLOSE, IO_ERROR and SECURITY_ERROR, and no notice of a connection follows close() or the next connect().
class Socket : public EventSource, private Connection::Observer {
public:
    static constexpr std::string_view CONNECT = "connect";
    static constexpr std::string_view SOCKET_DATA = "socketData";
    /// The peer closed the connection.
    static constexpr std::string_view CLOSE = "close";
    /// These two are sent as an ErrorEvent. The second says that the device forbids the connection.
    static constexpr std::string_view IO_ERROR = "ioError";
    static constexpr std::string_view SECURITY_ERROR = "securityError";

    /// Asks a host for its socket policy. Nothing here is bound by the answer, so no connection waits for it.
    static void requestPolicy(const std::string& host, int port = 843);

    Socket() = default;
    /// Starts connecting at once.
    Socket(const std::string& host, int port) { connect(host, port); }

    /// Drops the connection there is.
    void connect(const std::string& host, int port);
    void close();
    bool connected() const { return connected_; }

    /// Nothing is sent before flush(). Both throw Error while the socket is not connected.
    void write(std::span<const uint8_t> bytes);
    void flush();

    /// Takes every byte that is waiting.
    Bytes readAll();

private:
    void opened() override;
    void received(Bytes bytes) override;
    void ended(Connection::End end, const std::string& reason) override;

    void later(std::function<void()> notice);
    void requireConnected() const;

    /// Notices on their way end with the attempt that they belong to.
    std::optional<Object> attempt_;
    std::unique_ptr<Connection> connection_;
    bool connected_ = false;
    Bytes outgoing_;
    Bytes incoming_;
};

} // namespace zoltary
