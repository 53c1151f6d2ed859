/*
 * Draws a glowing letter and, once init() has run, replays a short animation of swelling and
 * shaking at each tick of a timer. The timer starts and stops as the icon enters and leaves the
 * stage.
 */
#include "ui/user/LetterIcon.h"

#include "ui/components/Chores.h"
#include "ui/components/Placement.h"
#include "ui/effects/OverEffect.h"

#include <utility>

namespace zoltary {

void LetterIcon::createChildren() {
    pivot_ = addChild(make<Sprite>());
    const auto icon = pivot_->addChild(createSymbol("icon_letter"));
    icon->setScale(0.65);
    icon->setFilters(
        {GlowFilter{.color = 0xF7E022, .alpha = 0.9, .blurX = 1.35, .strength = 3, .quality = 3}});
    // Centred on the pivot's origin, the picture grows and turns about its own middle.
    centreIn(icon, {});
}

void LetterIcon::init() {
    // A second run would append the same steps to the animation again.
    if (std::exchange(initialized_, true))
        return;
    for (const double scale : {1.1, 1.0, 1.1, 1.0})
        animation_.to(*pivot_, 0.1, {.scale = scale});
    for (const double degrees : {15, -15, 15, -15})
        animation_.to(*pivot_, 0.2, {.rotation = degrees});
    animation_.to(*pivot_, 0.1, {.rotation = 0});

    // Only an arrival after this call starts the timer, so call init() before adding the icon to
    // the stage.
    addEventListener(ADDED_TO_STAGE, {&timer_, &Timer::start});
    addEventListener(REMOVED_FROM_STAGE, {&timer_, &Timer::stop});
    setEffect(make<OverEffect>(35, true));
    setCacheAsBitmap(true);
}

} // namespace zoltary
