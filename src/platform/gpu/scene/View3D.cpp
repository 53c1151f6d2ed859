/*
 * Draws a 3D scene into part of the back buffer in two steps: the scene is recorded as a pass for
 * an offscreen target of the viewport's size, then a quad of two triangles copies that target into
 * place. The recorder, copy program and target are kept between calls. Another context replaces
 * all three, while a change of size or sample count replaces only the target.
 */
#include "platform/gpu/scene/View3D.h"

#include "platform/gpu/scene/SceneRecorder.h"
#include "platform/gpu/scene/Shaders.h"

#include <cmath>

namespace zoltary {

View3D::View3D() = default;
View3D::~View3D() = default;

// The scene gets a target of its own, so that only the viewport pays for depth and multisampling.
void View3D::render(GpuContext& context) {
    if (context_ != &context) {
        context_ = &context;
        recorder_ = std::make_unique<SceneRecorder>(context);
        copyProgram_ = context.createProgram(shaders::COPY_VERTEX, shaders::COPY_FRAGMENT);
        target_.reset();
    }

    // On whole pixels of the back buffer, the target is copied without being blurred.
    const double ratio = context.pixelRatio();
    const auto pixels = [ratio](double length) { return static_cast<int>(std::lround(length * ratio)); };
    const int x = pixels(viewport.x);
    const int y = pixels(viewport.y);
    const int width = pixels(viewport.width);
    const int height = pixels(viewport.height);
    // An empty viewport ends here, before a target of no size is made or the aspect ratio divides
    // by a zero height.
    if (width <= 0 || height <= 0)
        return;
    if (!target_ || target_->width != width || target_->height != height || target_->antiAlias != antiAlias)
        target_ = context.createColorTarget(width, height, antiAlias);

    const Size buffer = context.backBufferSize();
    // Clip space runs from -1 to 1, so in a buffer 800 pixels wide a viewport from 200 to 600 gets
    // left = 2 * 200 / 800 - 1 = -0.5 and right = 0.5. Vertical places are subtracted from 1,
    // since clip space points up.
    const auto share = [&](int place, double side) { return static_cast<float>(2.0 * place / pixels(side)); };
    const float left = share(x, buffer.width) - 1;
    const float right = share(x + width, buffer.width) - 1;
    const float top = 1 - share(y, buffer.height);
    const float bottom = 1 - share(y + height, buffer.height);

    const auto picture =
        std::make_shared<GpuPass>(recorder_->record(scene, camera, viewport.width / viewport.height));
    context.draw({.program = copyProgram_,
                  .streams = {{2, {left, bottom, right, bottom, right, top, left, top}},
                              {2, {0, 0, 1, 0, 1, 1, 0, 1}}},
                  .indices = {0, 1, 2, 0, 2, 3},
                  .textures = {{target_, picture}},
                  .extent = Rect{x / ratio, y / ratio, width / ratio, height / ratio}});
}

} // namespace zoltary
