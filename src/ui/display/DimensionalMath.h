#pragma once

#include "platform/display/Geometry.h"

#include <cmath>
#include <numbers>

namespace zoltary {

struct DimensionalMath {
    static constexpr double radiansToDegrees(double rad) { return rad * 180 / std::numbers::pi; }
    static constexpr double degreesToRadians(double deg) { return deg * std::numbers::pi / 180; }

    static double distance(Point point1, Point point2) {
        return distance2(point1.x, point1.y, point2.x, point2.y);
    }
    static double distance2(double x1, double y1, double x2, double y2) {
        return std::hypot(x2 - x1, y2 - y1);
    }

    static bool inRadius(double radius, Point appliationPoint, Point interestPoint) {
        return distance(appliationPoint, interestPoint) < radius;
    }

    /// The direction from a to b, in radians, clockwise on screen from the right.
    static double angle(Point a, Point b) { return std::atan2(b.y - a.y, b.x - a.x); }

    /// In the ground plane of points with x, y and z.
    template <class Vector>
    static double distanceByZ(const Vector& point1, const Vector& point2) {
        return std::hypot(point2.x - point1.x, point2.z - point1.z);
    }

    /// One step along the ground plane, with the whole difference in height.
    template <class Vector>
    static Vector getMovieVector(const Vector& from, const Vector& to, int numberOfSteps) {
        return {(to.x - from.x) / numberOfSteps, to.y - from.y, (to.z - from.z) / numberOfSteps};
    }
};

} // namespace zoltary
