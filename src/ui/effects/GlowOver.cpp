/*
 * Prepares the glows for hovering and, on request, pressing, then links the node's pointer events
 * to the handlers of OverEffect. Nothing here fills outArray, so leaving or releasing clears the
 * filters.
 */
#include "ui/effects/GlowOver.h"

#include "ui/components/ClickEvent.h"

#include <algorithm>

namespace zoltary {

void GlowOver::initialize(DisplayNode& node) {
    target = &node;
    // Capped at 1: an itensity of 8 gives 0.8 here and 0.4 for a press, the default 55 gives 1 for
    // both.
    overArray = {GlowFilter{color_, std::min(1.0, itensity * 0.1)}};
    node.addEventListener(ClickEvent::MouseOver, {this, &GlowOver::onOver});
    node.addEventListener(ClickEvent::MouseOut, {this, &GlowOver::onOut});
    if (!isDownReaction)
        return;
    downArray = {GlowFilter{color_, std::min(1.0, itensity * 0.05)}};
    node.addEventListener(ClickEvent::MouseDown, {this, &GlowOver::onDown});
    node.addEventListener(ClickEvent::MouseUp, {this, &GlowOver::onUp});
}

} // namespace zoltary
