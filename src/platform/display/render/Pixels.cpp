/*
 * Turns fractional geometry into device pixels and creates the images and colours for painting.
 * The rectangle functions build on nearestPixel, so drawing, clipping and damage round alike.
 */
#include "platform/display/render/Pixels.h"

#include <algorithm>
#include <cmath>

namespace zoltary {

int nearestPixel(double position) {
    constexpr double FARTHEST = 1e6;
    // Halves go the same way whichever side of them rounding errors have left a value.
    constexpr double HALF = 0.5 + 1e-6;
    // The clamp keeps the cast within int, and NaN gives 0. Both 2.5 and 2.4999995 give 3.
    return std::isnan(position)
               ? 0
               : static_cast<int>(std::floor(std::clamp(position, -FARTHEST, FARTHEST) + HALF));
}

QRect snappedPixels(const Rect& rect) {
    if (rect.isEmpty())
        return {};
    const int x = nearestPixel(rect.x);
    const int y = nearestPixel(rect.y);
    // Rounds edges, not sizes, so rectangles that share an edge still meet: 0.4 to 10.6 becomes 0
    // to 11.
    return {x, y, std::max(1, nearestPixel(rect.right()) - x), std::max(1, nearestPixel(rect.bottom()) - y)};
}

QRect touchedPixels(const Rect& rect) {
    // The margin covers smoothing and rounding; an empty rectangle must not gain one.
    return rect.isEmpty() ? QRect() : snappedPixels(rect).adjusted(-2, -2, 2, 2);
}

bool keepsAxes(const Matrix& matrix) {
    return (matrix.b == 0 && matrix.c == 0) || (matrix.a == 0 && matrix.d == 0);
}

double meanScale(const Matrix& matrix) {
    // The root of the area factor, so scales of 2 and 8 give 4.
    return std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
}

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

QColor toColor(uint32_t rgb, double alpha) {
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

} // namespace zoltary
