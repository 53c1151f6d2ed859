/*
 * Appends fields to bytes_ with the highest byte first, whatever the byte order of the machine.
 * The constructor reserves four zero bytes for the length, which bytes fills in on a copy, so a
 * frame can still grow afterwards.
 */
#include "standin/rules/wire/Frame.h"

#include <bit>

namespace standin {

// Two records of 19 values are announced as 38.
Frame& Frame::list(size_t records, size_t valuesPerRecord) {
    return add(static_cast<int32_t>(records * valuesPerRecord));
}

std::string Frame::bytes() const {
    std::string frame = bytes_;
    // The length includes the header. A frame of 300 bytes starts with 0, 0, 1, 44.
    for (size_t i = 0; i < 4; ++i)
        frame[i] = static_cast<char>(frame.size() >> (24 - 8 * i));
    return frame;
}

void Frame::write(int32_t value) {
    writeBits(static_cast<uint32_t>(value), 4);
}

void Frame::write(double value) {
    writeBits(std::bit_cast<uint64_t>(value), 8);
}

void Frame::write(std::string_view text) {
    // The length prefix has two bytes, so a longer text is cut to 65535 bytes to keep prefix and
    // content in step.
    text = text.substr(0, UINT16_MAX);
    writeBits(text.size(), 2);
    bytes_ += text;
}

void Frame::write(const Integers& values) {
    list(values.size(), 1);
    for (int32_t value : values)
        write(value);
}

void Frame::writeBits(uint64_t bits, int size) {
    while (size-- > 0)
        bytes_ += static_cast<char>(bits >> (8 * size));
}

} // namespace standin
