/*
 * Names the embedded fonts and builds text formats from them, leaving the fields that are not
 * given at their defaults. The names have to match the fonts' own exactly.
 */
#pragma once

#include "platform/text/TextFormat.h"

namespace zoltary {

/// The names of the embedded fonts.
struct Font {
    static constexpr const char* STANDART = "Trebuchet MS_v";
    static constexpr const char* STANDART_BOLD = "Trebuchet MS Bold_v";
    static constexpr const char* JP_FONT = "Meiryo UI Regular_v";
    static constexpr const char* KR_FONT = "Microsoft NeoGothic Regular_v";
};

// Sets the bold flag as well as the bold font.
inline TextFormat boldFormat(double size, uint32_t color) {
    return {.font = Font::STANDART_BOLD, .size = size, .color = color, .bold = true};
}

inline TextFormat regularFormat(double size, uint32_t color) {
    return {.font = Font::STANDART, .size = size, .color = color};
}

} // namespace zoltary
