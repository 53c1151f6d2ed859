#pragma once

#include "platform/display/Filters.h"

#include <QImage>
#include <QMargins>

namespace zoltary {

// `scale` is in pixels to the unit. Images are premultiplied ARGB32.

/// How far the filters draw beyond what they are given.
QMargins filterReach(const Filters& filters, double scale);
void applyFilter(QImage& image, const Filter& filter, double scale);
void applyColorTransform(QImage& image, const ColorTransform& transform);

} // namespace zoltary
