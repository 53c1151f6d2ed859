/*
 * Keeps listeners in the order they were added and offers each packet to them in turn. A packet
 * that none of them matches is dropped silently.
 */
#include "core/net/SocketDataEventRouter.h"

#include "core/ioc/ClassBuilder.h"

namespace zoltary {

void SocketDataEventRouter::describeClass(ClassBuilder<SocketDataEventRouter>& type) {
    type.operation("addEventListener", &SocketDataEventRouter::addEventListener);
}

void SocketDataEventRouter::addEventListener(Link<IBytePacketDataEventListener> listener) {
    listeners_.push_back(listener);
}

void SocketDataEventRouter::routeData(BytePacket& packet) const {
    for (const auto& listener : listeners_) {
        // The type is asked at routing time, so one set after registration still counts.
        if (listener && listener->type() == packet.type)
            return listener->handle(packet);
    }
}

} // namespace zoltary
