/*
 * Turns numbers and texts into big-endian bytes and back. Reads all pass through readBytes(),
 * which holds the only bounds check and moves the position, and numbers are written through
 * writeUnsigned().
 */
#include "core/external/io/ByteStream.h"

#include "platform/events/Errors.h"
#include "platform/text/Utf.h"

#include <bit>

namespace zoltary {
namespace {

// The largest count that two bytes can hold.
constexpr size_t MAX_TEXT_BYTES = 65535;

} // namespace

double ByteSource::readDouble() {
    return std::bit_cast<double>(readUnsigned(8));
}

std::string ByteSource::readText() {
    return repairUtf8(toText(readBytes(readUnsigned(2))));
}

std::span<const uint8_t> ByteSource::readBytes(size_t count) {
    // Comparing with what remains avoids an overflow of position_ + count, and a refused read
    // leaves the position where it was.
    if (count > remaining())
        throw Error("The data ends too early");
    position_ += count;
    return bytes_.subspan(position_ - count, count);
}

uint64_t ByteSource::readUnsigned(size_t width) {
    uint64_t value = 0;
    // The bytes 1 and 2 give 1, then 1 << 8 | 2 = 258.
    for (const uint8_t byte : readBytes(width))
        value = value << 8 | byte;
    return value;
}

void ByteSink::writeDouble(double value) {
    writeUnsigned(std::bit_cast<uint64_t>(value), 8);
}

void ByteSink::writeText(std::string_view text) {
    // Cut first, so that the count written next matches the bytes that follow it.
    const std::string cut = cutToBytes(text, MAX_TEXT_BYTES);
    writeUnsigned(cut.size(), 2);
    bytes.insert(bytes.end(), cut.begin(), cut.end());
}

void ByteSink::writeUnsigned(uint64_t value, int width) {
    // Width 2 uses the shifts 8 and 0, so 258 becomes 1, 2. The shift must be signed, as the loop
    // ends when it drops below 0.
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

int32_t utfSizeOf(std::string_view text) {
    return 2 + static_cast<int32_t>(cutToBytes(text, MAX_TEXT_BYTES).size());
}

} // namespace zoltary
