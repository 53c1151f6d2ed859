#pragma once

#include "platform/display/render/Scalable.h"

namespace zoltary {

/// The pixels of a BitmapData, in premultiplied ARGB32.
class Raster : public Scalable {
public:
    explicit Raster(QImage image) : image(std::move(image)) {}

    QImage image;

protected:
    qint64 identity() const override { return image.cacheKey(); }
    QImage render(QSize size) const override {
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
};

} // namespace zoltary
