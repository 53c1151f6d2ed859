/*
 * Converts between text and byte vectors one byte at a time, without checking or changing any
 * encoding.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zoltary {

using Bytes = std::vector<uint8_t>;

inline Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string toText(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace zoltary
