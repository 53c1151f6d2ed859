/*
 * Keeps the stage's picture and the GPU's up to date and paints the stage's over the other.
 * refresh() has to come before paint(), which draws nothing until there is a stage picture.
 */
#include "platform/window/Compositor.h"

#include "platform/display/Stage.h"
#include "platform/display/render/StageOutput.h"
#include "platform/events/Errors.h"

#include <QPainter>

namespace zoltary {

// A fault in one picture must not keep the other from being shown.
QRegion Compositor::refresh() {
    QRegion damage;
    runGuarded([&] {
        // The first call renders even without damage, as there is no picture yet.
        if (stage_ && !StageOutput::hasDamage())
            return;
        const StageOutput::Frame frame = StageOutput::render();
        stage_ = &frame.image;
        for (const QRect& rect : frame.damage)
            damage += rect;
    });
    if (stage_)
        runGuarded([&] { damage += gpu_.refresh(stage_->size(), Stage::instance().pixelRatio()); });
    return damage;
}

void Compositor::paint(QPainter& painter, const QRect& area) const {
    if (!stage_)
        return;
    painter.drawImage(area, gpu_.image(), area);
    painter.drawImage(area, *stage_, area);
}

} // namespace zoltary
