#pragma once

#include "standin/rules/wire/Packet.h"

#include <string>
#include <string_view>
#include <vector>

namespace standin {

using Integers = std::vector<int32_t>;

// A frame to send: total length, type and fields, all big-endian.
class Frame {
public:
    static constexpr size_t HEADER_SIZE = 8;

    template <class... Fields>
    explicit Frame(Packet type, const Fields&... fields) {
        add(int32_t{0}, static_cast<int32_t>(type), fields...);
    }

    template <class... Fields>
    Frame& add(const Fields&... fields) {
        (write(fields), ...);
        return *this;
    }

    // Opens a list of records. Its count is of values, not of records.
    Frame& list(size_t records, size_t valuesPerRecord);

    std::string bytes() const;

private:
    void write(int32_t value);
    void write(double value);
    void write(std::string_view text);
    void write(const Integers& values);
    void writeBits(uint64_t bits, int size);

    std::string bytes_;
};

} // namespace standin
