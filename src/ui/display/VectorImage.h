#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace zoltary {

/// A library symbol or, when there is none of that name, a picture of the pack: drawn once and trimmed to
/// what is visible of it, with a margin of one unit.
class VectorImage : public Sprite {
public:
    explicit VectorImage(std::string imagePath, double drawScale = 1)
        : imagePath_(std::move(imagePath)), drawScale_(drawScale) {}

    /// Raises the resolution of the raster; the size on screen stays.
    double drawScale() const { return drawScale_; }
    void setDrawScale(double drawScale);
    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmap_->bitmapData(); }

    void rasterize();

protected:
    void construct() override;

private:
    std::string imagePath_;
    double drawScale_;
    std::shared_ptr<DisplayNode> content_;
    std::shared_ptr<Bitmap> bitmap_;
};

} // namespace zoltary
