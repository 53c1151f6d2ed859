#pragma once

#include "platform/display/Matrix.h"

#include <QColor>
#include <QImage>
#include <QTransform>

namespace zoltary {

/// The nearest whole pixels; what has any extent keeps at least one.
QRect snappedPixels(const Rect& rect);
/// Every pixel that drawing the rectangle may touch, snapped or smoothed.
QRect touchedPixels(const Rect& rect);
int nearestPixel(double position);

/// Whether upright rectangles stay upright: no turn but by quarters.
bool keepsAxes(const Matrix& matrix);
/// Pixels to the unit, as the mean of both axes.
double meanScale(const Matrix& matrix);

QImage transparentImage(QSize size);
QColor toColor(uint32_t rgb, double alpha = 1);

inline Rect toRect(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QTransform toQt(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

} // namespace zoltary
