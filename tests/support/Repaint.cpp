/*
 * Renders the stage if it has damage and converts the damaged areas to Rects; without damage it
 * renders nothing and returns an empty list.
 */
#include "support/Repaint.h"

#include "platform/display/render/StageOutput.h"

namespace zoltary {

std::vector<Rect> repaint() {
    std::vector<Rect> areas;
    if (StageOutput::hasDamage()) {
        for (const QRectF area : StageOutput::render().damage)
            areas.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    return areas;
}

} // namespace zoltary
