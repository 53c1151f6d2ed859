#pragma once

#include "platform/display/Geometry.h"

#include <vector>

namespace zoltary {

/// Paints the stage as the window would, and gives the areas that had to be drawn anew, in device pixels.
std::vector<Rect> repaint();

} // namespace zoltary
