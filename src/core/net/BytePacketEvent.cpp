/*
 * Lets the configuration set the packet type through the setter, replacing the initial -1.
 */
#include "core/net/BytePacketEvent.h"

#include "core/ioc/ClassBuilder.h"

namespace zoltary {

void BytePacketEvent::describeClass(ClassBuilder<BytePacketEvent>& type) {
    type.property("type", &BytePacketEvent::setType);
}

} // namespace zoltary
