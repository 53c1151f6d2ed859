#pragma once

#include "platform/display/Geometry.h"

#include <algorithm>
#include <optional>

namespace zoltary {

inline Rect inflated(const Rect& rect, double margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

inline std::optional<Rect> united(const std::optional<Rect>& one, const std::optional<Rect>& other) {
    if (!one || !other)
        return one ? one : other;
    const double x = std::min(one->x, other->x);
    const double y = std::min(one->y, other->y);
    return Rect{x, y, std::max(one->x - x + one->width, other->x - x + other->width),
                std::max(one->y - y + one->height, other->y - y + other->height)};
}

inline std::optional<Rect> intersection(const Rect& one, const Rect& other) {
    const double x = std::max(one.x, other.x);
    const double y = std::max(one.y, other.y);
    const Rect common{x, y, std::min(one.right(), other.right()) - x,
                      std::min(one.bottom(), other.bottom()) - y};
    return common.isEmpty() ? std::nullopt : std::optional(common);
}

} // namespace zoltary
