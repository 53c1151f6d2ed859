#pragma once

#include "platform/gpu/DrawCall.h"
#include "ui/gpuRender/GPUSprite.h"
#include "ui/gpuRender/GPUSpriteSheet.h"

namespace zoltary {

class GPUSpriteRenderStage;

/// The sprites of one sheet, drawn with one call, later ones on top.
class GPUSpriteRenderLayer {
public:
    /// The sheet has to be complete: its texture is made at once.
    GPUSpriteRenderLayer(GpuContext& context3D, std::shared_ptr<GPUSpriteSheet> spriteSheet);

    void addChild(std::shared_ptr<GPUSprite> sprite, uint32_t spriteId);
    void addPolygon(std::shared_ptr<GPUSprite> sprite, uint32_t spriteId) {
        addChild(std::move(sprite), spriteId);
    }
    std::shared_ptr<GPUSprite> createChild(uint32_t spriteId);
    void removeChild(GPUSprite& child);
    GPUSprite& getChildAt(int index) const { return *children_.at(index); }
    int numChildren() const { return static_cast<int>(children_.size()); }

    /// Only while the layer is on a stage.
    void draw();
    /// Takes the successor of a lost context.
    void resetContext(GpuContext& context3D);

    Link<GPUSpriteRenderStage> parent;

private:
    void refresh(GPUSprite& sprite);
    void rebuildIndices();
    Rect extent() const;

    Link<GpuContext> context3D_;
    std::shared_ptr<GPUSpriteSheet> spriteSheet_;
    std::vector<std::shared_ptr<GPUSprite>> children_;
    VertexBuffer vertexData_{2};
    VertexBuffer uvData_{2};
    IndexBuffer indexData_;
};

} // namespace zoltary
