/*
 * Picks the screen size to fit the scenes to, and scales by its height alone, so extra width never
 * enlarges them.
 */
#include "ui/display/ScreenSquare.h"

#include "core/utils/DefaultDimension.h"
#include "platform/display/Stage.h"

namespace zoltary {

ScreenSquare ScreenSquare::of(const Stage& stage) {
    return {stage.isFullScreen() ? stage.fullScreenSize()
                                 : Size{DefaultDimension::width(), DefaultDimension::height()}};
}

double ScreenSquare::scale() const {
    return screen.height / DefaultDimension::DESIGN_SIZE;
}

} // namespace zoltary
