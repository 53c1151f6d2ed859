#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Link.h"

namespace zoltary {

class Stage;

struct DefaultDimension {
    /// The side of the square that every scene is laid out in, and the screen's height, in design units.
    static constexpr double DESIGN_SIZE = 760;
    static constexpr Rect SQUARE{0, 0, DESIGN_SIZE, DESIGN_SIZE};

    static inline Link<Stage> stage;

    /// The screen, in pixels.
    static double width();
    static double height();

    /// The margin on either side of the square, in design units. Negative on a screen taller than wide.
    static double bgDelta() { return (width() - height()) * DESIGN_SIZE / 2 / height(); }
};

} // namespace zoltary
