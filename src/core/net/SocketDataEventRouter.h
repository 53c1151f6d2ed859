#pragma once

#include "core/net/BytePacketEvent.h"

namespace zoltary {

/// Hands a decoded packet to the first listener of its type.
class SocketDataEventRouter : public Object {
public:
    static void describeClass(ClassBuilder<SocketDataEventRouter>& type);

    void addEventListener(Link<IBytePacketDataEventListener> listener);
    void routeData(BytePacket& packet) const;

private:
    std::vector<Link<IBytePacketDataEventListener>> listeners_;
};

} // namespace zoltary
