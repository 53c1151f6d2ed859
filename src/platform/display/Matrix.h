#pragma once

#include "platform/display/Geometry.h"

#include <optional>

namespace zoltary {

/// A 2D mapping: x' = a x + c y + tx, y' = b x + d y + ty. Each step returns the mapping followed by that
/// step, so `Matrix().translated(-5, -5).rotated(90)` reads in the order in which it acts.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] Matrix translated(double dx, double dy) const { return {a, b, c, d, tx + dx, ty + dy}; }
    [[nodiscard]] Matrix scaled(double sx, double sy) const { return then({sx, 0, 0, sy}); }
    /// Clockwise on screen, in degrees. Quarter turns are exact.
    [[nodiscard]] Matrix rotated(double degrees) const;
    [[nodiscard]] Matrix then(const Matrix& next) const;
    /// Absent for a mapping that flattens the plane.
    std::optional<Matrix> inverted() const;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect mapRect(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace zoltary
