#pragma once

#include "core/external/io/FieldValue.h"
#include "platform/io/Bytes.h"

namespace zoltary {

// The wire format, written apart from the client's own operators so that it can check them.

/// A whole frame. Each value is encoded by its kind: an int, a real (write 60.0, not 60), a text or a list().
Bytes frame(int32_t type, const PacketValues& values = {});

/// An array field, with its records laid flat.
FieldValue list(PacketValues values = {});

/// The values of several records, one after the other.
FieldValue listOf(const std::vector<PacketValues>& records);

/// Throws Error for bytes that are not a run of whole frames.
std::vector<Bytes> cutFrames(const Bytes& bytes);

/// Reads the fields of one frame in order. Throws Error when the frame ends too early.
class FrameReader {
public:
    explicit FrameReader(Bytes frame);

    int32_t type() const { return type_; }
    int32_t readInt() { return static_cast<int32_t>(readNumber(4)); }
    double readReal();
    std::string readText();
    std::vector<int32_t> readInts();
    bool atEnd() const { return position_ == frame_.size(); }

private:
    uint64_t readNumber(size_t size);

    Bytes frame_;
    size_t position_ = 0;
    int32_t type_ = 0;
};

} // namespace zoltary
