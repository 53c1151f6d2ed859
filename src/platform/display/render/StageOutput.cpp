/*
 * Produces the stage's frames. hasDamage fits the surface to the stage and settles the tree;
 * render then repaints the damage and hands out the image with what has not been taken yet.
 */
#include "platform/display/render/StageOutput.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Pixels.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Surface.h"

namespace zoltary {

void StageOutput::setOnChange(std::function<void()> onChange) {
    Stage::instance().onChange_ = std::move(onChange);
}

bool StageOutput::hasDamage() {
    Stage& stage = Stage::instance();
    const Matrix toDevice = Matrix().scaled(stage.pixelRatio(), stage.pixelRatio());
    Surface& surface = *stage.surface_;
    // Must come before settling, which clips damage to this area.
    surface.setArea(snappedPixels(toDevice.mapRect({0, 0, stage.stageWidth(), stage.stageHeight()})));
    Renderer::settle(stage, toDevice, surface);
    return surface.isDamaged() || surface.hasUnseen();
}

StageOutput::Frame StageOutput::render() {
    Stage& stage = Stage::instance();
    Surface& surface = *stage.surface_;
    // Called for its effect too: painting relies on the bounds it settles.
    if (hasDamage())
        surface.keepUnseen(surface.repair(
            [&](Canvas& canvas, const QRect& dirty) { Renderer::paint(stage, canvas, dirty); }));
    return {surface.image(), surface.takeUnseen()};
}

} // namespace zoltary
