/*
 * Wraps a QPainter so that a node paints in its own coordinates while edges land on whole pixels
 * of the image. place must come first, since snapping, clipping and drawing work from the matrix
 * that it stores. Methods that change the painter's transform for a moment set it again from that
 * matrix.
 */
#include "platform/display/render/Canvas.h"

#include "platform/display/render/Scalable.h"

#include <cmath>

namespace zoltary {

Canvas::Canvas(QImage& image, QPoint origin) : painter_(&image), origin_(origin) {
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
}

void Canvas::place(const Matrix& matrix, double opacity) {
    // Takes device pixels to pixels of this image, whose first pixel may lie elsewhere.
    matrix_ = matrix.translated(-origin_.x(), -origin_.y());
    painter_.setTransform(toQt(matrix_));
    painter_.setOpacity(opacity);
}

Rect Canvas::snapped(const Rect& rect) const {
    // Rounding happens in image pixels and is mapped back, so a matrix without an inverse, such as
    // a zero scale, leaves the rectangle as it is.
    const auto inverse = matrix_.inverted();
    if (!inverse || !keepsAxes(matrix_) || rect.isEmpty())
        return rect;
    return inverse->mapRect(toRect(snappedPixels(matrix_.mapRect(rect))));
}

void Canvas::clipTo(const Rect& rect) {
    if (!keepsAxes(matrix_))
        return painter_.setClipRect(toQt(rect), Qt::IntersectClip);
    // The rectangle is already in pixels here, so the painter must not map it again.
    painter_.resetTransform();
    painter_.setClipRect(snappedPixels(matrix_.mapRect(rect)), Qt::IntersectClip);
    painter_.setTransform(toQt(matrix_));
}

Rect Canvas::visibleArea() const {
    return toRect(painter_.clipBoundingRect());
}

void Canvas::fillRect(const Rect& rect, const QColor& color) {
    painter_.fillRect(toQt(snapped(rect)), color);
}

void Canvas::drawPicture(const Rect& rect, const Scalable& picture) {
    constexpr int LARGEST = 4096;
    const Rect target = snapped(rect);
    // These are the lengths of the mapped axes, so under a quarter turn with a = 0 and b = 2 a
    // width of 100 still gives 200 pixels.
    const QSize size(nearestPixel(target.width * std::hypot(matrix_.a, matrix_.b)),
                     nearestPixel(target.height * std::hypot(matrix_.c, matrix_.d)));
    if (size.isEmpty())
        return;
    const QImage image = picture.atSize(size.boundedTo({LARGEST, LARGEST}));
    // A raster cut down to LARGEST differs from the wanted size and is stretched over the target.
    if (!keepsAxes(matrix_) || image.size() != size)
        return painter_.drawImage(toQt(target), image);

    // Pixel for pixel, at most mirrored or turned by quarters.
    const auto sign = [](double value) { return static_cast<double>((value > 0) - (value < 0)); };
    const Point corner = matrix_.map({target.x, target.y});
    painter_.setTransform(QTransform(sign(matrix_.a), sign(matrix_.b), sign(matrix_.c), sign(matrix_.d),
                                     nearestPixel(corner.x), nearestPixel(corner.y)));
    painter_.drawImage(QPoint(), image);
    painter_.setTransform(toQt(matrix_));
}

} // namespace zoltary
