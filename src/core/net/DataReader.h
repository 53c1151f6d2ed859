#pragma once

#include "core/ioc/ClassFwd.h"
#include "platform/io/Bytes.h"

namespace zoltary {

class BytePacket;
class SocketDataEventRouter;

/// The frame cutter: turns the received byte stream into decoded packets for the router.
class DataReader : public Object {
public:
    static constexpr int32_t HEADER_SYZE = 8;
    static constexpr int32_t MAX_FRAME_SIZE = 16 * 1024 * 1024;

    static void describeClass(ClassBuilder<DataReader>& type);

    DataReader();

    /// Of two descriptions of one type, the later one decodes.
    void addPacket(Link<BytePacket> packet);

    /// Routes every frame that the bytes complete. A frame that fails is reported as an uncaught error and
    /// skipped. False when a frame's length is impossible: the stream is then out of step for good.
    [[nodiscard]] bool read(std::span<const uint8_t> input);

    /// Forgets the bytes not yet routed. A listener may cause this in the middle of read().
    void reset();

    Link<SocketDataEventRouter> eventRouter;

private:
    void route(std::span<const uint8_t> frame, int32_t type) const;

    std::vector<Link<BytePacket>> readers_;
    Bytes buffer_;
    /// Where the next frame starts; what lies before it is dropped once per read().
    size_t cursor_ = 0;
};

} // namespace zoltary
