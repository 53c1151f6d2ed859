/*
 * Keeps the corners and texture coordinates of its sprites in two parallel buffers, with one slot
 * of equal size per sprite, and draws them together. Adding or removing a sprite changes the
 * buffers and rebuilds the indices. A draw lets each sprite advance, rewrites the slots of those
 * marked `invaild`, and hands the buffers to the context with the program and transform of the
 * parent stage.
 */
#include "ui/gpuRender/GPUSpriteRenderLayer.h"

#include "platform/gpu/GpuContext.h"
#include "ui/gpuRender/GPUSpriteRenderStage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zoltary {
namespace {

constexpr ptrdiff_t QUAD_FLOATS = std::tuple_size_v<QuadCorners>;

// Serves both buffers, since positions and texture coordinates each take 8 floats per sprite.
// Sprite 2 starts at float 16.
auto slotIn(VertexBuffer& buffer, const GPUSprite& sprite) {
    return buffer.values.begin() + QUAD_FLOATS * sprite.childId;
}

// Goes round the quad in the order of QuadCorners, so that each corner meets its own texture
// coordinates. With no rotation `across` is (width, 0) and `down` is (0, height); a quarter turn
// makes them (0, width) and (-height, 0), which is clockwise with y pointing down.
QuadCorners cornersOf(const GPUSprite& sprite) {
    const double width = sprite.rect.width * sprite.scaleX;
    const double height = sprite.rect.height * sprite.scaleY;
    const Point across{std::cos(sprite.rotation) * width, std::sin(sprite.rotation) * width};
    const Point down{-std::sin(sprite.rotation) * height, std::cos(sprite.rotation) * height};
    const Point origin = sprite.position;

    QuadCorners corners;
    for (auto next = corners.begin();
         const Point corner : {origin + down, origin, origin + across, origin + across + down}) {
        *next++ = static_cast<float>(corner.x);
        *next++ = static_cast<float>(corner.y);
    }
    return corners;
}

} // namespace

GPUSpriteRenderLayer::GPUSpriteRenderLayer(GpuContext& context3D, std::shared_ptr<GPUSpriteSheet> spriteSheet)
    : spriteSheet_(std::move(spriteSheet)) {
    resetContext(context3D);
}

// A texture belongs to its context, so the sheet uploads its kept pixels again. The buffers here
// are plain memory and stay.
void GPUSpriteRenderLayer::resetContext(GpuContext& context3D) {
    context3D_ = &context3D;
    spriteSheet_->uploadTexture(context3D);
}

void GPUSpriteRenderLayer::addChild(std::shared_ptr<GPUSprite> sprite, uint32_t spriteId) {
    sprite->rect = spriteSheet_->getRect(spriteId);
    sprite->parent = this;
    sprite->spriteId = spriteId;
    // Read before the push, so the id equals the sprite's index in children_. The slots in both
    // buffers rely on that.
    sprite->childId = numChildren();
    sprite->invaild = true;
    children_.push_back(std::move(sprite));

    // The new slot holds zeros until the next draw, when the flag set above has it filled.
    vertexData_.values.resize(vertexData_.values.size() + QUAD_FLOATS);
    std::ranges::copy(spriteSheet_->getUVCoords(spriteId), std::back_inserter(uvData_.values));
    rebuildIndices();
}

std::shared_ptr<GPUSprite> GPUSpriteRenderLayer::createChild(uint32_t spriteId) {
    auto sprite = std::make_shared<GPUSprite>();
    addChild(sprite, spriteId);
    return sprite;
}

void GPUSpriteRenderLayer::removeChild(GPUSprite& child) {
    if (child.parent != this)
        return;
    child.parent = nullptr;
    // Both slots go while childId still tells where they are.
    for (VertexBuffer* buffer : {&vertexData_, &uvData_})
        buffer->values.erase(slotIn(*buffer, child), slotIn(*buffer, child) + QUAD_FLOATS);
    // The layer may hold the last reference to the child, so the child is not touched after this
    // erase. Sprites behind it move up one slot, and their ids follow.
    for (auto later = children_.erase(children_.begin() + child.childId); later != children_.end(); ++later)
        --(*later)->childId;
    rebuildIndices();
}

// Two triangles per quad, sharing the diagonal from corner 0 to corner 2. Sprite 2 gives 8, 9, 10
// and 8, 10, 11.
void GPUSpriteRenderLayer::rebuildIndices() {
    indexData_.clear();
    for (const auto& sprite : children_)
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            indexData_.push_back(4 * sprite->childId + corner);
}

void GPUSpriteRenderLayer::draw() {
    // Also keeps extent() from reading the first corner of an empty buffer.
    if (children_.empty())
        return;
    for (const auto& sprite : children_) {
        sprite->draw();
        // Tested after the sprite's own draw(), which may have just set the flag by moving to
        // another frame.
        if (std::exchange(sprite->invaild, false))
            refresh(*sprite);
    }
    context3D_->draw({.program = parent->program(),
                      .streams = {vertexData_, uvData_},
                      .indices = indexData_,
                      .textures = {{spriteSheet_->texture()}},
                      .uniforms = {parent->transformUniform()},
                      .extent = parent->toBackBuffer(extent())});
}

void GPUSpriteRenderLayer::refresh(GPUSprite& sprite) {
    // A hidden sprite skips the lookup; the refresh that shows it again uses whatever spriteId it
    // has by then.
    if (sprite.visible && sprite.changesFrame()) {
        sprite.rect = spriteSheet_->getRect(sprite.spriteId);
        std::ranges::copy(spriteSheet_->getUVCoords(sprite.spriteId), slotIn(uvData_, sprite));
    }
    // Four equal corners have no area, so a hidden sprite keeps its slot and indices but paints
    // nothing.
    std::ranges::copy(sprite.visible ? cornersOf(sprite) : QuadCorners{}, slotIn(vertexData_, sprite));
}

// The box around all corners in the buffer, in the sprites' pixels. Needs at least one sprite; a
// hidden one counts as the point (0, 0).
Rect GPUSpriteRenderLayer::extent() const {
    const std::vector<float>& values = vertexData_.values;
    Point least{values[0], values[1]};
    Point most = least;
    for (size_t i = 0; i < values.size(); i += 2) {
        least = {std::min<double>(least.x, values[i]), std::min<double>(least.y, values[i + 1])};
        most = {std::max<double>(most.x, values[i]), std::max<double>(most.y, values[i + 1])};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

} // namespace zoltary
