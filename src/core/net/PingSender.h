#pragma once

#include "core/ioc/ClassFwd.h"
#include "platform/time/Timer.h"

namespace zoltary {

class BytePacket;
class ConnectionManager;

/// The keep-alive.
class PingSender : public Object {
public:
    static void describeClass(ClassBuilder<PingSender>& type);

    /// Pings at once and then every four seconds.
    void launch();

    Link<ConnectionManager> connectionManager;
    Link<BytePacket> pingPacket;

private:
    void ping();

    Timer timer_{Timer::Mode::Repeating, 4000, {this, &PingSender::ping}};
};

} // namespace zoltary
