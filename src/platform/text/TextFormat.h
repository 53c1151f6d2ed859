#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zoltary {

enum class TextAlign { Left, Center, Right, Justify };

/// How text looks: `{.font = "Lato", .size = 12, .color = 0xFFFFFF, .bold = true}`. What is absent stays as
/// it was where the format is applied; in the end text is black, regular, 12 units high and set to the left.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> url;
    std::optional<std::string> target;
    std::optional<TextAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    /// Extra space between lines.
    std::optional<double> leading;

    /// This format with all that `changes` sets.
    [[nodiscard]] TextFormat with(const TextFormat& changes) const;

    bool operator==(const TextFormat&) const = default;
};

/// Of "left", "center", "right" or "justify"; any other name means the left.
TextAlign textAlignNamed(std::string_view name);

} // namespace zoltary
