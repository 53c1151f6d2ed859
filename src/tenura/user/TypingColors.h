#pragma once

#include <array>
#include <cstdint>

namespace zoltary {

/// The colours a user may chat in, indexed by UserData::typingColor.
struct TypingColors {
    static constexpr int32_t NONE = -1;
    static constexpr std::array<uint32_t, 7> colors{0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF,
                                                    0xFF00FF, 0xFFFF00, 0x00FFFF};

    static constexpr bool contains(int32_t index) { return index >= 0 && index < std::ssize(colors); }
    static constexpr uint32_t colorOr(int32_t index, uint32_t fallback) {
        return contains(index) ? colors[index] : fallback;
    }
};

} // namespace zoltary
