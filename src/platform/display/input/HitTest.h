#pragma once

#include "platform/display/Geometry.h"

#include <optional>

namespace zoltary {

class DisplayNode;

/// Finds what lies under a point, which is given in the coordinates of the node's parent.
class HitTest {
public:
    static bool covers(const DisplayNode& node, Point point);
    /// The topmost node at or below this one that takes the pointer there, or null.
    static DisplayNode* target(DisplayNode& node, Point point);

private:
    struct Hit {
        DisplayNode* target = nullptr;
        /// Something is drawn there, even if it takes no pointer.
        bool covered = false;
    };

    static Hit find(DisplayNode& node, Point point);
    static std::optional<Point> enter(const DisplayNode& node, Point point);
};

} // namespace zoltary
