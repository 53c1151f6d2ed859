#pragma once

#include "platform/display/Filters.h"
#include "platform/display/Matrix.h"
#include "platform/display/render/Surface.h"

#include <memory>

namespace zoltary {

/// How a node gets onto the surface that it is painted on.
struct Placement {
    Matrix matrix;
    double opacity = 1;
};

/// The raster of a cached, filtered or tinted node. Its content is placed without the node's offset, so it
/// can move by whole pixels and stay as it is.
struct Layer {
    Matrix matrix;
    QPoint offset;
    Surface surface;
};

/// A node as it was last painted. Rectangles are in the device pixels of the surface that holds them.
struct RenderState {
    bool shown = false;
    Placement placement;
    Filters filters;
    ColorTransform colorTransform;
    std::optional<Rect> clip;

    /// Of all that the node draws, with its children and filters.
    QRect bounds;
    QRect contentBounds;
    /// Where children were that have been removed since.
    std::vector<QRect> vacated;
    std::unique_ptr<Layer> layer;
    bool tooLargeToCache = false;
};

} // namespace zoltary
