#pragma once

#include "platform/display/DisplayNode.h"

namespace zoltary {

struct GeomUtils {
    /// Clockwise, about a point of the parent's coordinates.
    static void rotateAround(DisplayNode& ob, double angleDegrees, double x, double y) {
        ob.setMatrix(ob.matrix().translated(-x, -y).rotated(angleDegrees).translated(x, y));
    }
};

} // namespace zoltary
