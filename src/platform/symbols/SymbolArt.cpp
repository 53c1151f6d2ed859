/*
 * Keeps the frames of a picture symbol as file bytes, and turns each into an SVG renderer or a
 * bitmap at its first use. Bounds, painting and copying all get their frame through loaded, which
 * works behind const methods on the mutable list.
 */
#include "platform/symbols/SymbolArt.h"

#include "platform/display/BitmapData.h"
#include "platform/display/render/Canvas.h"
#include "platform/display/render/Raster.h"
#include "platform/events/Errors.h"

#include <QSvgRenderer>

namespace zoltary {

// Draws the SVG afresh at whatever pixel size is asked for, stretched to fill the whole image.
class SymbolArt::Drawing : public Scalable {
public:
    explicit Drawing(const std::vector<uint8_t>& file)
        : svg_(QByteArray(reinterpret_cast<const char*>(file.data()), std::ssize(file))) {
        if (!svg_.isValid())
            throw Error("A symbol's drawing is damaged");
    }

    Rect bounds() const { return toRect(svg_.viewBoxF()); }

protected:
    qint64 identity() const override { return identity_; }

    QImage render(QSize size) const override {
        QImage image = transparentImage(size);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        svg_.render(&painter, QRectF(image.rect()));
        return image;
    }

private:
    /// Negative, as those of rasters are positive.
    static inline qint64 lastIdentity_ = 0;

    // Mutable because QSvgRenderer::render is not const.
    mutable QSvgRenderer svg_;
    // Counts down from -1, so no two drawings share an identity.
    qint64 identity_ = --lastIdentity_;
};

struct SymbolArt::Frame {
    std::vector<uint8_t> file;
    std::unique_ptr<Drawing> drawing;
    std::shared_ptr<BitmapData> bitmap;
};

SymbolArt::SymbolArt(std::vector<std::vector<uint8_t>> files, bool isBitmap) : isBitmap_(isBitmap) {
    for (auto& file : files)
        frames_.push_back({std::move(file)});
}

// Stands here because Frame and Drawing are incomplete types in the header.
SymbolArt::~SymbolArt() = default;

int SymbolArt::frameCount() const {
    return static_cast<int>(frames_.size());
}

// An index out of range throws from at(). A drawing that fails to load throws before the bytes are
// dropped, so the next call tries again.
const SymbolArt::Frame& SymbolArt::loaded(int index) const {
    Frame& frame = frames_.at(index);
    if (frame.drawing || frame.bitmap)
        return frame;
    if (isBitmap_)
        frame.bitmap = BitmapData::decode(frame.file);
    else
        frame.drawing = std::make_unique<Drawing>(frame.file);
    // Assigning a new vector gives the memory back, which clear() would not do.
    frame.file = std::vector<uint8_t>();
    return frame;
}

Rect SymbolArt::bounds(int frame) const {
    return isBitmap_ ? loaded(frame).bitmap->rect() : loaded(frame).drawing->bounds();
}

void SymbolArt::paint(Canvas& canvas, int frame) const {
    if (isBitmap_)
        canvas.drawPicture(bounds(frame), loaded(frame).bitmap->raster());
    else
        canvas.drawPicture(bounds(frame), *loaded(frame).drawing);
}

// A bitmap is cloned, so that changes to the result do not reach the instances that share the
// original. A drawing of 50 by 20 units is rendered at 100 by 40 pixels.
std::shared_ptr<BitmapData> SymbolArt::toBitmap() const {
    constexpr double DENSITY = 2;
    if (isBitmap_)
        return loaded(0).bitmap->clone();
    const QSize size = snappedPixels({0, 0, bounds(0).width * DENSITY, bounds(0).height * DENSITY}).size();
    return make<BitmapData>(std::make_unique<Raster>(loaded(0).drawing->atSize(size)), DENSITY);
}

} // namespace zoltary
