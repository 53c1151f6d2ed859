/*
 * Collects pictures in one atlas and remembers the rectangle of each frame; a frame's id is its
 * index in that list. Layers ask for the rectangle and texture coordinates by id. Pixels copied
 * after uploadTexture() reach the screen with the next upload.
 */
#include "ui/gpuRender/GPUSpriteSheet.h"

#include "platform/display/BitmapData.h"
#include "platform/gpu/GpuContext.h"

namespace zoltary {

GPUSpriteSheet::GPUSpriteSheet(double width, double height, double density)
    : spriteSheet_(make<BitmapData>(width, height, density)) {}

uint32_t GPUSpriteSheet::addSprite(const BitmapData& srcBits, const Rect& srcRect, Point destPt) {
    spriteSheet_->copyPixels(srcBits, srcRect, destPt);
    return addFrame({destPt.x, destPt.y, srcRect.width, srcRect.height});
}

uint32_t GPUSpriteSheet::addFrame(const Rect& destRect) {
    rects_.push_back(destRect);
    return numSprites() - 1;
}

// Forgets the rectangle and leaves the pixels. Sprites that hold a later id are not told of the
// shift.
void GPUSpriteSheet::removeSprite(uint32_t spriteId) {
    if (spriteId < numSprites())
        rects_.erase(rects_.begin() + spriteId);
}

// Shares of the atlas size, so the density does not matter. In an atlas 256 wide, a frame at x 64
// with width 32 runs from 0.25 to 0.375.
QuadCorners GPUSpriteSheet::getUVCoords(uint32_t spriteId) const {
    const Rect& frame = getRect(spriteId);
    const auto left = static_cast<float>(frame.x / spriteSheet_->width());
    const auto right = static_cast<float>(frame.right() / spriteSheet_->width());
    const auto top = static_cast<float>(frame.y / spriteSheet_->height());
    const auto bottom = static_cast<float>(frame.bottom() / spriteSheet_->height());
    return {left, bottom, left, top, right, top, right, bottom};
}

void GPUSpriteSheet::uploadTexture(const GpuContext& context3D) {
    texture_ = context3D.createTexture(*spriteSheet_);
}

} // namespace zoltary
