#pragma once

#include "platform/display/Matrix.h"
#include "platform/gpu/DrawCall.h"

namespace zoltary {

class GPUSpriteRenderLayer;
class GpuSurface;

/// Draws layers of sprites into the back buffer, the first at the bottom.
class GPUSpriteRenderStage : public Object {
public:
    /// The surface has to have its context.
    GPUSpriteRenderStage(GpuSurface& surface, const Rect& rect);

    /// The back buffer's place and size on the screen, in pixels.
    const Rect& position() const { return rect_; }
    void setPosition(const Rect& rect);
    void configureBackBuffer(double width, double height);
    /// Takes the context that the surface has now.
    void resetContext();

    void addLayer(std::shared_ptr<GPUSpriteRenderLayer> layer);
    /// Ignores a layer that is not there.
    void removeLayer(const std::shared_ptr<GPUSpriteRenderLayer>& layer);

    /// Does nothing on a lost context.
    void draw();
    /// The layers alone, without clearing or presenting.
    void drawDeferred();
    void clear();
    void present();

    /// From the sprites' pixels to clip space.
    const Matrix& modelViewMatrix() const { return modelViewMatrix_; }
    /// Puts half of that position in the middle of the back buffer.
    void updatePosition(Point position);
    /// Zooms further, by a twentieth of the plain size for each 1.
    void setZoom(double zoomVal);

    // For the layers.
    const std::shared_ptr<const GpuProgram>& program() const { return program_; }
    Uniform transformUniform() const;
    Rect toBackBuffer(const Rect& area) const;

    /// Whether the owner clears and presents, in place of draw().
    bool sharedContext = false;

private:
    Matrix transformAround(Point centre, double zoom) const;

    GpuSurface& surface_;
    std::shared_ptr<GpuContext> context3D_;
    std::shared_ptr<const GpuProgram> program_;
    std::vector<std::shared_ptr<GPUSpriteRenderLayer>> layers_;
    Rect rect_;
    Matrix modelViewMatrix_;
    double zoom_ = 0;
};

} // namespace zoltary
