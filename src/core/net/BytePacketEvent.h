#pragma once

#include "core/net/BytePacket.h"

namespace zoltary {

class IBytePacketDataEventListener {
public:
    virtual ~IBytePacketDataEventListener() = default;

    virtual void handle(BytePacket& packet) = 0;
    virtual int32_t type() const = 0;
    virtual void setType(int32_t type) = 0;
};

/// Base of every packet listener. The configuration tells it which type it listens to.
class BytePacketEvent : public Object, public IBytePacketDataEventListener {
public:
    static void describeClass(ClassBuilder<BytePacketEvent>& type);

    void handle(BytePacket&) override {}
    int32_t type() const override { return type_; }
    void setType(int32_t type) override { type_ = type; }

private:
    int32_t type_ = -1;
};

} // namespace zoltary
