#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zoltary {

Matrix Matrix::rotated(double degrees) const {
    if (degrees == 0)
        return *this;
    const double radians = degrees * std::numbers::pi / 180;
    double sine = std::sin(radians);
    double cosine = std::cos(radians);
    if (std::abs(std::remainder(degrees, 90)) < 1e-9) {
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    return then({cosine, sine, -sine, cosine});
}

Matrix Matrix::then(const Matrix& next) const {
    const Point origin = next.map({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double area = a * d - b * c;
    if (std::abs(area) < 1e-12)
        return {};
    return Matrix().translated(-tx, -ty).then({d / area, -b / area, -c / area, a / area});
}

Rect Matrix::mapRect(const Rect& rect) const {
    // Working from the sides keeps a size exact wherever the rectangle lies.
    const Point corner = map({rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace zoltary
