#pragma once

#include "platform/display/Geometry.h"
#include "platform/gpu/GpuResources.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zoltary {

/// Four pairs of coordinates: bottom-left, top-left, top-right, bottom-right.
using QuadCorners = std::array<float, 8>;

/// An atlas and its frames, measured in units. The pixels are kept, to outlast a lost context.
class GPUSpriteSheet {
public:
    /// Transparent, with `density` pixels to the unit.
    GPUSpriteSheet(double width, double height, double density = 1);

    /// Copies the pixels, and gives the id of the new frame.
    uint32_t addSprite(const BitmapData& srcBits, const Rect& srcRect, Point destPt);
    uint32_t addFrame(const Rect& destRect);
    /// Later ids drop by one.
    void removeSprite(uint32_t spriteId);

    uint32_t numSprites() const { return static_cast<uint32_t>(rects_.size()); }
    const Rect& getRect(uint32_t spriteId) const { return rects_.at(spriteId); }
    QuadCorners getUVCoords(uint32_t spriteId) const;

    /// Replaces the texture with one of the atlas as it is now.
    void uploadTexture(const GpuContext& context3D);
    /// Has nothing to do: the pixels outlast a lost context.
    void reinit() {}
    const std::shared_ptr<const GpuTexture>& texture() const { return texture_; }

private:
    std::shared_ptr<BitmapData> spriteSheet_;
    std::vector<Rect> rects_;
    std::shared_ptr<const GpuTexture> texture_;
};

} // namespace zoltary
