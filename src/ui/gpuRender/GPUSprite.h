#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <vector>

namespace zoltary {

class GPUSpriteRenderLayer;

/// A textured quad of a layer. Whoever changes a field sets `invaild`, or the quad stays as it was.
class GPUSprite {
public:
    virtual ~GPUSprite() = default;

    /// Runs once each time the layer is drawn, before the quad is refreshed.
    virtual void draw() {}
    /// Whether the layer looks the frame up again on a refresh.
    virtual bool changesFrame() const { return false; }

    GPUSpriteRenderLayer* parent = nullptr;
    /// The frame in the layer's sheet.
    uint32_t spriteId = 0;
    /// The slot in the layer.
    uint32_t childId = 0;
    /// Of the top-left corner, in screen pixels.
    Point position;
    bool visible = true;
    double scaleX = 1;
    double scaleY = 1;
    /// In radians, clockwise about the top-left corner.
    double rotation = 0;
    Rect rect;
    bool invaild = true;
};

/// Shows a list of frames in turn.
class AnimatedSprite : public GPUSprite {
public:
    explicit AnimatedSprite(std::vector<uint32_t> frames) : frames(std::move(frames)) {}

    void draw() override;
    bool changesFrame() const override { return true; }
    int totalFrames() const { return static_cast<int>(frames.size()); }

    std::vector<uint32_t> frames;
    /// The place in the list that comes next.
    int currentFrame = 0;
    /// Draws of the layer to one frame; with 0 or less the sprite stands still.
    int frameSkip = 1;
    int skipedFrames = 0;
};

} // namespace zoltary
