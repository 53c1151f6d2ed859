/*
 * Frames a packet as a header and an optional body, in both directions. Values pass from the
 * inputs through the operators into the sink, and return from the source through the operators'
 * outputs.
 */
#include "core/net/BytePacket.h"

#include "core/external/io/StreamOperator.h"
#include "core/ioc/ClassBuilder.h"

namespace zoltary {

void BytePacket::describeClass(ClassBuilder<BytePacket>& type) {
    type.property("type", &BytePacket::type)
        .property("streamOperator", &BytePacket::streamOperator)
        .property("headerOperator", &BytePacket::headerOperator);
}

int32_t BytePacket::write(ByteSink& sink) {
    // The total must be known before anything is written, because the header goes first and
    // carries it. It includes the header: 8 bytes of header and 12 of body give 20.
    int32_t total = headerOperator->writeSize();
    if (streamOperator) {
        streamOperator->input = input;
        total += streamOperator->calculateWriteSize();
    }
    headerOperator->input = headerInput = {total, type};
    // Here deserialize() writes, and serialize() in read() reads.
    headerOperator->deserialize(sink);
    if (streamOperator)
        streamOperator->deserialize(sink);
    return total;
}

int32_t BytePacket::read(ByteSource& source) {
    int32_t size = headerOperator->serialize(source);
    headerOutput = std::move(headerOperator->output);
    if (streamOperator) {
        size += streamOperator->serialize(source);
        output = std::move(streamOperator->output);
    }
    return size;
}

} // namespace zoltary
