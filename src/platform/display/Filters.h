#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace zoltary {

// Colours are 0xRRGGBB. A blur is the width, in the node's units, of a box average that is run `quality`
// times; `strength` multiplies the opacity that results.

/// With a blur of 1.35 to 3 and a strength of 3 to 5 this is an outline.
struct GlowFilter {
    uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = blurX;
    double strength = 2;
    int quality = 1;

    bool operator==(const GlowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    /// In degrees, clockwise from the right.
    double angle = 45;
    uint32_t color = 0;
    double alpha = 1;
    double blurX = 4;
    double blurY = blurX;
    double strength = 1;
    int quality = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

struct ColorMatrixFilter {
    /// One row each for red, green, blue and alpha: four weights and an offset from 0 to 255.
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    static ColorMatrixFilter grey() {
        constexpr double T = 1.0 / 3;
        return {{T, T, T, 0, 0, T, T, T, 0, 0, T, T, T, 0, 0, 0, 0, 0, 1, 0}};
    }

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, BlurFilter, DropShadowFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

/// Each channel becomes channel x multiplier + offset, with channels and offsets from 0 to 255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Paints everything in one colour and keeps its opacity.
    static ColorTransform solid(uint32_t color) {
        return {0, 0, 0, 1, double(color >> 16 & 0xFF), double(color >> 8 & 0xFF), double(color & 0xFF)};
    }

    bool operator==(const ColorTransform&) const = default;
};

} // namespace zoltary
