/*
 * Mends a kept raster instead of redrawing it. Damage gathers, clipped to the area, until repair()
 * takes it, paints each part and returns the parts; parts that cannot be passed on yet wait in the
 * unseen list.
 */
#include "platform/display/render/Surface.h"

#include "platform/display/render/Canvas.h"

namespace zoltary {

void Surface::setArea(const QRect& area) {
    if (area == area_)
        return;
    area_ = area;
    // Rectangles of the old area may lie outside the new one. area_ is already set here because
    // damage() clips to it.
    damage_ = unseen_ = {};
    damage(area);
}

std::vector<QRect> Surface::repair(const Paint& paint) {
    if (!isDamaged())
        return {};
    // A mere move keeps the buffer: setArea() has damaged everything, so it is all repainted at
    // the new origin.
    if (image_.size() != area_.size())
        image_ = QImage(area_.size(), QImage::Format_ARGB32_Premultiplied);

    std::vector<QRect> parts = damage_.take();
    Canvas canvas(image_, area_.topLeft());
    QPainter& painter = canvas.painter();
    for (const QRect& part : parts) {
        canvas.place({}, 1);
        painter.setClipRect(part);
        // Source replaces the old pixels; transparent drawn with SourceOver would leave them as
        // they are.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(part, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paint(canvas, part);
    }
    return parts;
}

void Surface::keepUnseen(const std::vector<QRect>& rects) {
    for (const QRect& rect : rects)
        unseen_.add(rect);
}

} // namespace zoltary
