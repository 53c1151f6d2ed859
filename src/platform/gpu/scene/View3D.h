#pragma once

#include "platform/gpu/DrawCall.h"
#include "platform/gpu/scene/Object3D.h"

namespace zoltary {

class SceneRecorder;

/// A 3D scene seen through a part of the back buffer. It draws over what is there, and neither clears nor
/// presents.
class View3D {
public:
    View3D();
    ~View3D();

    /// Given another context than before, it makes its resources again.
    void render(GpuContext& context);

    Object3D scene;
    Camera3D camera;
    /// In screen pixels.
    Rect viewport;
    /// Samples per pixel, from 1.
    int antiAlias = 1;

private:
    Link<GpuContext> context_;
    std::unique_ptr<SceneRecorder> recorder_;
    std::shared_ptr<const GpuProgram> copyProgram_;
    std::shared_ptr<const GpuTexture> target_;
};

} // namespace zoltary
