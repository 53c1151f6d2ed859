/*
 * Cuts frames out of a received byte stream and decodes their fields in order. cut leaves the
 * stream untouched until a whole frame is there, so the caller can append bytes and ask again. The
 * field reads all end in take, which checks the bounds and moves position_; what does not fit is
 * thrown by fail.
 */
#include "standin/rules/wire/Reader.h"

#include <bit>

namespace standin {

namespace {

// Holds the largest request, an error report whose texts are all full.
constexpr int32_t MAX_FRAME_SIZE = 1 << 20;

} // namespace

std::optional<Reader> Reader::cut(std::string& stream) {
    if (stream.size() < Frame::HEADER_SIZE)
        return std::nullopt;

    // The header gets a reader of its own, so that a bad length can be reported together with the
    // frame's type.
    Reader header(stream.substr(0, Frame::HEADER_SIZE));
    const auto length = header.next<int32_t>();
    header.type_ = static_cast<Packet>(header.next<int32_t>());
    // Checked before waiting for the rest, or an impossible length would hold up the stream. The
    // lower bound also keeps the body size below from wrapping around.
    if (length < static_cast<int32_t>(Frame::HEADER_SIZE) || length > MAX_FRAME_SIZE)
        header.fail("has the impossible length " + std::to_string(length));

    const auto size = static_cast<size_t>(length);
    if (stream.size() < size)
        return std::nullopt;

    Reader body(stream.substr(Frame::HEADER_SIZE, size - Frame::HEADER_SIZE));
    body.type_ = header.type_;
    stream.erase(0, size);
    return body;
}

void Reader::read(int32_t& value) {
    value = static_cast<int32_t>(readBits(4));
}

void Reader::read(double& value) {
    value = std::bit_cast<double>(readBits(8));
}

void Reader::read(std::string& text) {
    text = take(readBits(2));
}

void Reader::read(Integers& values) {
    const auto count = next<int32_t>();
    // A count that is too large needs no test here: the loop throws as soon as the bytes run out.
    if (count < 0)
        fail("has a list of negative length");
    for (int32_t i = 0; i < count; ++i)
        values.push_back(next<int32_t>());
}

uint64_t Reader::readBits(size_t size) {
    uint64_t bits = 0;
    // The cast to uint8_t prevents sign extension, by which a byte of 0xFF could set all the
    // higher bits.
    for (char byte : take(size))
        bits = bits << 8 | static_cast<uint8_t>(byte);
    return bits;
}

std::string_view Reader::take(size_t size) {
    // Compares with what is left instead of adding size to position_, which could overflow.
    // position_ stays within the bytes, so the difference cannot wrap.
    if (size > bytes_.size() - position_)
        fail("ends before its last field");
    position_ += size;
    // The view points into this reader's bytes, so it must be used or copied while the reader
    // lives.
    return std::string_view(bytes_).substr(position_ - size, size);
}

void Reader::expectEnd() const {
    if (position_ != bytes_.size())
        fail("has " + std::to_string(bytes_.size() - position_) + " bytes after its last field");
}

void Reader::fail(const std::string& fault) const {
    throw MalformedFrame("a frame of type " + std::to_string(static_cast<int32_t>(type_)) + " " + fault);
}

} // namespace standin
