#pragma once

#include "platform/display/render/Pixels.h"

#include <QPainter>

namespace zoltary {

class Scalable;

/// What a node paints on. The painter is set to the node's own coordinates and opacity.
class Canvas {
public:
    /// `origin` is the position, in device pixels, of the image's first pixel.
    Canvas(QImage& image, QPoint origin);

    QPainter& painter() { return painter_; }
    /// From the node's coordinates to the pixels of the image.
    const Matrix& matrix() const { return matrix_; }
    void place(const Matrix& matrix, double opacity);

    /// The nearest rectangle whose edges fall between pixels; the same one when the node is at an angle.
    Rect snapped(const Rect& rect) const;
    /// Restricts painting until the painter is restored.
    void clipTo(const Rect& rect);
    /// The part of the node that is being painted.
    Rect visibleArea() const;
    void fillRect(const Rect& rect, const QColor& color);
    /// Draws a raster of the size that the rectangle has on screen.
    void drawPicture(const Rect& rect, const Scalable& picture);

private:
    QPainter painter_;
    QPoint origin_;
    Matrix matrix_;
};

} // namespace zoltary
