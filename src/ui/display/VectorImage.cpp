/*
 * Draws a symbol or picture into a bitmap at a chosen resolution and crops it to what is visible.
 * The source stays in content_, off the display list, so each new draw scale starts from it.
 */
#include "ui/display/VectorImage.h"

#include "platform/symbols/SymbolRegistry.h"
#include "ui/components/Chores.h"

#include <algorithm>
#include <cmath>

namespace zoltary {
namespace {

/// What lies beyond this, or at negative coordinates, is cut off.
constexpr double LARGEST_SIDE = 512;

} // namespace

void VectorImage::construct() {
    if (SymbolRegistry::instance().contains(imagePath_))
        content_ = createSymbol(imagePath_);
    else
        content_ = createPicture(imagePath_);
    bitmap_ = addChild(make<Bitmap>());
    rasterize();
}

void VectorImage::setDrawScale(double drawScale) {
    drawScale_ = drawScale;
    rasterize();
}

void VectorImage::rasterize() {
    const auto side = [this](double extent) {
        // An extent of 100.3 at scale 2 gives 201 pixels; an empty one still gets 1.
        return std::clamp(std::ceil(extent * drawScale_), 1.0, LARGEST_SIDE);
    };
    const Rect extent = content_->localBounds();
    const auto canvas = make<BitmapData>(side(extent.right()), side(extent.bottom()));
    canvas->draw(*content_, Matrix().scaled(drawScale_, drawScale_));

    const Rect ink = canvas->colorBounds();
    // Leaves a clear border of one pixel: ink of 30 by 20 gets 32 by 22.
    auto raster = make<BitmapData>(ink.width + 2, ink.height + 2);
    if (!ink.isEmpty())
        raster->copyPixels(*canvas, ink, {1, 1});
    bitmap_->setBitmapData(std::move(raster));
    // Undoes the enlargement, so the draw scale changes sharpness and not size. It must not be
    // zero.
    setScale(1 / drawScale_);
}

} // namespace zoltary
