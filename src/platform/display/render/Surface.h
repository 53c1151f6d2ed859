#pragma once

#include "platform/display/render/Damage.h"

#include <QImage>

#include <functional>

namespace zoltary {

class Canvas;

/// A raster that is kept between frames and mended where it is damaged. It holds no pixels until it is
/// first painted.
class Surface {
public:
    using Paint = std::function<void(Canvas&, const QRect& dirty)>;

    /// What it covers, in device pixels. A new area damages all of it.
    const QRect& area() const { return area_; }
    void setArea(const QRect& area);
    void damage(const QRect& rect) { damage_.add(rect & area_); }
    bool isDamaged() const { return !damage_.isEmpty(); }

    /// Clears and paints each damaged part, and returns those parts.
    std::vector<QRect> repair(const Paint& paint);
    QImage& image() { return image_; }

    /// Parts that are painted already, and that whoever shows the surface has not been told of.
    void keepUnseen(const std::vector<QRect>& rects);
    bool hasUnseen() const { return !unseen_.isEmpty(); }
    std::vector<QRect> takeUnseen() { return unseen_.take(); }

private:
    QRect area_;
    QImage image_;
    Damage damage_;
    Damage unseen_;
};

} // namespace zoltary
