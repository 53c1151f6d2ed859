#pragma once

#include "core/external/io/FieldValue.h"
#include "core/ioc/ClassFwd.h"

namespace zoltary {

class ByteSink;
class ByteSource;
class StreamOperator;

/// One declared packet type, serving both directions.
class BytePacket : public Object {
public:
    static void describeClass(ClassBuilder<BytePacket>& type);

    /// Writes the frame for `input` and gives its total length.
    int32_t write(ByteSink& sink);
    /// Reads one frame into `output` and gives the bytes that the declaration covers.
    int32_t read(ByteSource& source);

    int32_t type = 0;
    /// Absent for a packet that is only a header.
    Link<StreamOperator> streamOperator;
    Link<StreamOperator> headerOperator;

    PacketValues input;
    PacketValues output;
    PacketValues headerInput;
    PacketValues headerOutput;
};

} // namespace zoltary
