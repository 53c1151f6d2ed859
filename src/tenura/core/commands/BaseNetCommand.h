#pragma once

#include "core/external/io/FieldValue.h"
#include "core/ioc/ClassFwd.h"
#include "platform/events/Link.h"

namespace zoltary {

class BytePacket;
class ConnectionManager;

/// A player's action that goes to the server. It never waits for the answer, and its local effects happen
/// even while the connection is down.
class BaseNetCommand : public Object {
public:
    static void describeClass(ClassBuilder<BaseNetCommand>& type);

    Link<ConnectionManager> connectionManager;
    Link<BytePacket> packetData;

protected:
    void send(PacketValues values = {});
};

} // namespace zoltary
