/*
 * Paints shapes and tells whether a point hits fill or stroke.
 */
#pragma once

#include "platform/display/Graphics.h"

namespace zoltary {

void paintShape(Canvas& canvas, const Graphics::Shape& shape);
bool shapeContains(const Graphics::Shape& shape, Point point);

} // namespace zoltary
