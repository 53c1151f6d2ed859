#pragma once

#include <cstdint>

namespace zoltary {

// Arithmetic on amounts from the wire, which may hold anything: the result wraps at 32 bits.

constexpr int32_t wrapAdd(int64_t a, int64_t b) {
    return static_cast<int32_t>(a + b);
}

constexpr int32_t wrapSub(int64_t a, int64_t b) {
    return static_cast<int32_t>(a - b);
}

constexpr int32_t wrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} * b);
}

} // namespace zoltary
