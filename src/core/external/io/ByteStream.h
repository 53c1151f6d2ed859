#pragma once

#include "platform/io/Bytes.h"

namespace zoltary {

/// Big-endian reads from bytes that someone else owns. A read that would pass the end throws.
class ByteSource {
public:
    explicit ByteSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    int32_t readInt() { return static_cast<int32_t>(readUnsigned(4)); }
    double readDouble();
    /// A 16-bit byte count, then UTF-8. Invalid bytes become replacement characters.
    std::string readText();
    std::span<const uint8_t> readBytes(size_t count);

    size_t position() const { return position_; }
    size_t remaining() const { return bytes_.size() - position_; }

private:
    uint64_t readUnsigned(size_t width);

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

class ByteSink {
public:
    void writeInt(int32_t value) { writeUnsigned(static_cast<uint32_t>(value), 4); }
    void writeDouble(double value);
    /// What the 16-bit count cannot cover is cut off, at a character boundary.
    void writeText(std::string_view text);

    Bytes bytes;

private:
    void writeUnsigned(uint64_t value, int width);
};

/// The bytes that writeText() takes for the text.
int32_t utfSizeOf(std::string_view text);

} // namespace zoltary
