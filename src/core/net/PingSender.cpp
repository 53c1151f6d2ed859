/*
 * Sends the ping packet through the connection manager, once on launch and then at each tick of
 * the timer.
 */
#include "core/net/PingSender.h"

#include "core/ioc/Context.h"
#include "core/net/BytePacket.h"
#include "core/net/ConnectionManager.h"

namespace zoltary {

void PingSender::describeClass(ClassBuilder<PingSender>& type) {
    type.property("pingPacket", &PingSender::pingPacket).injected(&PingSender::connectionManager);
}

void PingSender::launch() {
    if (!connectionManager)
        inject(*this);
    // Restarting makes the interval count from this launch, also after a reconnect.
    timer_.restart();
    ping();
}

void PingSender::ping() {
    connectionManager->send(*pingPacket);
}

} // namespace zoltary
