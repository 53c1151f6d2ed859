#pragma once

#include "platform/display/Geometry.h"

namespace zoltary {

class Stage;

/// Where the scenes' square lies on the screen: as high as the screen, and in the middle of its width.
struct ScreenSquare {
    /// On the full screen while the stage fills it, else on that of DefaultDimension.
    static ScreenSquare of(const Stage& stage);

    /// Screen pixels to a design unit.
    double scale() const;
    /// In screen pixels.
    double left() const { return (screen.width - screen.height) / 2; }
    Point toScreen(Point design) const { return {left() + design.x * scale(), design.y * scale()}; }

    Size screen;
};

} // namespace zoltary
