/*
 * Stores a picture as whole pixels while callers work in units; areas are scaled by the density
 * before they reach the raster. The drawing methods change the raster and then send the change
 * event, and copyPixels() is built from two of them. The reading methods share the view that
 * pixels() gives.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/render/Pixels.h"
#include "platform/display/render/Raster.h"
#include "platform/display/render/Renderer.h"
#include "platform/events/Errors.h"

#include <QPainter>

namespace zoltary {
namespace {

QRect inPixels(const Rect& rect, double density) {
    return snappedPixels(Matrix().scaled(density, density).mapRect(rect));
}

} // namespace

BitmapData::BitmapData(double width, double height, double density)
    : size_{std::max(0.0, width), std::max(0.0, height)}, density_(density) {
    // Checked before the raster is made: 4 * 4096 allows 16384 pixels a side, or 8192 units at a
    // density of 2. A size of 0 still gets one pixel.
    constexpr int LARGEST = 4 * MAX_SIDE;
    const QSize size = inPixels({0, 0, size_.width, size_.height}, density).size().expandedTo({1, 1});
    if (size.width() > LARGEST || size.height() > LARGEST)
        throw Error("A picture of that size cannot be made");
    raster_ = std::make_unique<Raster>(transparentImage(size));
}

BitmapData::BitmapData(std::unique_ptr<Raster> raster, double density)
    : size_{raster->size().width() / density, raster->size().height() / density}, density_(density),
      raster_(std::move(raster)) {}

BitmapData::~BitmapData() = default;

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = make<BitmapData>(std::make_unique<Raster>(*raster_), density_);
    // The constructor derives the size from whole pixels: a width of 10.2 held in 21 pixels at
    // density 2 would come back as 10.5.
    copy->size_ = size_;
    return copy;
}

void BitmapData::announceChange() {
    dispatchEvent(Event::CHANGE);
}

void BitmapData::fillRect(const Rect& area, uint32_t argb) {
    {
        // Source mode overwrites, so an argb of 0 clears. The block ends the painter before the
        // event, as a handler may paint on this image and Qt allows one painter at a time.
        QPainter painter(&raster_->image());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(inPixels(area, density_), QColor::fromRgba(argb));
    }
    announceChange();
}

void BitmapData::draw(DisplayNode& node, const Matrix& matrix) {
    Renderer::drawOnto(raster_->image(), node, matrix.scaled(density_, density_));
    announceChange();
}

void BitmapData::draw(const BitmapData& source, const Rect& from, const Rect& to, bool smoothing) {
    if (from.isEmpty() || to.isEmpty())
        return;
    const QRect target = inPixels(to, density_);
    // Each rectangle is scaled by the density of its own picture.
    const QImage part = source.raster_->image().copy(inPixels(from, source.density_));
    const auto mode = smoothing ? Qt::SmoothTransformation : Qt::FastTransformation;
    QPainter(&raster_->image())
        .drawImage(target.topLeft(), part.scaled(target.size(), Qt::IgnoreAspectRatio, mode));
    announceChange();
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& from, Point to) {
    // The source may be this very picture.
    const auto original = source.clone();
    const Rect target{to.x, to.y, from.width, from.height};
    // Blending onto cleared pixels amounts to replacing them. Both steps announce a change, unless
    // `from` is empty and the second does nothing.
    fillRect(target, 0);
    draw(*original, from, target);
}

Rect BitmapData::colorBounds() const {
    QRect found;
    const int width = pixelWidth();
    const uint32_t* row = pixels().data();
    for (int y = 0; y < pixelHeight(); ++y, row += width) {
        // Trims the row from both ends: 0 0 7 0 9 0 gives left 2 and right 5. In a blank row the
        // two meet and nothing is added.
        int left = 0;
        int right = width;
        while (left < right && !row[left])
            ++left;
        while (left < right && !row[right - 1])
            --right;
        if (left < right)
            found |= QRect(left, y, right - left, 1);
    }
    return Matrix().scaled(1 / density_, 1 / density_).mapRect(toRect(found));
}

uint32_t BitmapData::pixelAt(double x, double y) const {
    const Point pixel{x * density_, y * density_};
    // Must precede the casts, since a negative position does not fit size_t. The right and bottom
    // edges count as outside.
    if (!toRect(QRect(QPoint(), raster_->size())).contains(pixel))
        return 0;
    return qUnpremultiply(
        pixels()[static_cast<size_t>(pixel.y) * pixelWidth() + static_cast<size_t>(pixel.x)]);
}

int BitmapData::pixelWidth() const {
    return raster_->size().width();
}

int BitmapData::pixelHeight() const {
    return raster_->size().height();
}

std::span<const uint32_t> BitmapData::pixels() const {
    // Pixels of four bytes leave no padding between rows, so the words are contiguous.
    return {reinterpret_cast<const uint32_t*>(std::as_const(*raster_).image().constBits()),
            static_cast<size_t>(pixelWidth()) * pixelHeight()};
}

} // namespace zoltary
