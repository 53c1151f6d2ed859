/*
 * Encodes and decodes the frames that tests exchange with the client, with the highest byte first.
 * A frame is a length of 4 bytes, a type of 4 bytes and then the fields without any tags, so a
 * reader has to know their order and kinds. frame() builds one from values, cutFrames() splits a
 * run of bytes by the lengths, and FrameReader walks through a single frame.
 */
#include "support/Frames.h"

#include "platform/events/Errors.h"

#include <bit>

namespace zoltary {

namespace {

constexpr size_t HEADER_SIZE = 8;

// Writes the lowest `size` bytes: 300 in 2 bytes gives 1, 44. A negative int32_t is widened with
// its sign, so its lowest 4 bytes stay right.
void appendNumber(Bytes& bytes, uint64_t number, int size) {
    while (size-- > 0)
        bytes.push_back(static_cast<uint8_t>(number >> (8 * size)));
}

void appendValues(Bytes& bytes, const PacketValues& values) {
    for (const FieldValue& value : values) {
        if (const auto* integer = std::get_if<int32_t>(&value)) {
            appendNumber(bytes, *integer, 4);
        } else if (const auto* real = std::get_if<double>(&value)) {
            appendNumber(bytes, std::bit_cast<uint64_t>(*real), 8);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            // Counts bytes, not characters. A text must stay below 65,536 bytes, the limit of a
            // 2-byte count.
            appendNumber(bytes, text->size(), 2);
            bytes.insert(bytes.end(), text->begin(), text->end());
        } else {
            const auto& items = std::get<PacketValues>(value);
            // The count is of single values, not of records: three records of two values give 6.
            appendNumber(bytes, items.size(), 4);
            appendValues(bytes, items);
        }
    }
}

} // namespace

Bytes frame(int32_t type, const PacketValues& values) {
    Bytes body;
    appendValues(body, values);
    Bytes bytes;
    // The length includes the header, so a frame without fields says 8.
    appendNumber(bytes, HEADER_SIZE + body.size(), 4);
    appendNumber(bytes, type, 4);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

FieldValue list(PacketValues values) {
    return FieldValue(std::in_place_type<PacketValues>, std::move(values));
}

FieldValue listOf(const std::vector<PacketValues>& records) {
    PacketValues flat;
    for (const PacketValues& record : records)
        flat.insert(flat.end(), record.begin(), record.end());
    return list(std::move(flat));
}

std::vector<Bytes> cutFrames(const Bytes& bytes) {
    std::vector<Bytes> frames;
    for (auto start = bytes.begin(); start != bytes.end();) {
        const size_t left = bytes.end() - start;
        // With fewer than 8 bytes left the length is taken as 0 and refused below, so nothing is
        // read past the end. The bytes 0, 0, 0, 12 mean a header and 4 bytes of fields.
        const size_t length =
            left < HEADER_SIZE ? 0 : start[0] << 24 | start[1] << 16 | start[2] << 8 | start[3];
        // A length of 0 must not pass, or `start` would stay where it is and the loop would not
        // end.
        if (length < HEADER_SIZE || length > left)
            throw Error("The bytes end inside a frame");
        frames.emplace_back(start, start + length);
        start += length;
    }
    return frames;
}

FrameReader::FrameReader(Bytes frame) : frame_(std::move(frame)) {
    // Skips the length, which is not compared with the bytes given.
    readInt();
    type_ = readInt();
}

double FrameReader::readReal() {
    return std::bit_cast<double>(readNumber(8));
}

std::string FrameReader::readText() {
    std::string text(readNumber(2), '\0');
    for (char& byte : text)
        byte = static_cast<char>(readNumber(1));
    return text;
}

std::vector<int32_t> FrameReader::readInts() {
    std::vector<int32_t> integers;
    // A count of zero or less gives an empty list.
    for (int32_t count = readInt(); count > 0; --count)
        integers.push_back(readInt());
    return integers;
}

uint64_t FrameReader::readNumber(size_t size) {
    // `position_` does not pass the end, because it moves only after this check, so the
    // subtraction cannot wrap around.
    if (frame_.size() - position_ < size)
        throw Error("The frame ends inside a field");
    uint64_t number = 0;
    while (size-- > 0)
        number = number << 8 | frame_[position_++];
    return number;
}

} // namespace zoltary
