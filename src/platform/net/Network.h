#pragma once

#include "platform/events/Object.h"
#include "platform/io/Bytes.h"

#include <functional>

namespace zoltary {

/// One TCP connection. Destroying it closes it, and its observer hears nothing more.
class Connection : public Object {
public:
    enum class End { Closed, Failed, Forbidden };

    /// May be told things at any time, even while the connection is being made.
    class Observer {
    public:
        virtual void opened() = 0;
        virtual void received(Bytes bytes) = 0;
        virtual void ended(End end, const std::string& reason) = 0;

    protected:
        ~Observer() = default;
    };

    virtual void send(const Bytes& bytes) = 0;
};

/// What Socket and fetchUrl() stand on: the device's network, unless another has been put in its place.
class Network {
public:
    struct Download {
        Bytes body;
        /// Empty when all went well.
        std::string failure;
    };

    static Network& instance();
    /// Does not own. With null, the device's network is used again.
    static void setInstance(Network* network);

    virtual ~Network() = default;

    virtual std::unique_ptr<Connection> connect(const std::string& host, int port,
                                                Connection::Observer& observer) = 0;
    /// Calls `done` once, perhaps before it returns.
    virtual void download(const std::string& url, std::function<void(Download)> done) = 0;
};

} // namespace zoltary
