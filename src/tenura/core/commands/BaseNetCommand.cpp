/*
 * Holds the sending step that the net commands share: the values become the packet's input, then
 * the packet goes to the connection manager.
 */
#include "tenura/core/commands/BaseNetCommand.h"

#include "core/ioc/Context.h"
#include "core/net/BytePacket.h"
#include "core/net/ConnectionManager.h"

namespace zoltary {

void BaseNetCommand::describeClass(ClassBuilder<BaseNetCommand>& type) {
    type.property("connectionManager", &BaseNetCommand::connectionManager)
        .property("packetData", &BaseNetCommand::packetData);
}

void BaseNetCommand::send(PacketValues values) {
    // Replaces the whole input, so nothing from an earlier send stays in the packet.
    packetData->input = std::move(values);
    connectionManager->send(*packetData);
}

} // namespace zoltary
