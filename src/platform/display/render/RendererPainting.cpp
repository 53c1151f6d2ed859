/*
 * Paints settled nodes, back to front, wherever their bounds meet the damage. paint takes a node
 * either from its layer or through paintInside, which draws the content and then calls paint for
 * the children. A layer repairs its own raster in the same way before it is drawn. Placements and
 * bounds come from the settling, which must have run before.
 */
#include "platform/display/render/Renderer.h"

#include "platform/display/DisplayNode.h"
#include "platform/display/render/Canvas.h"
#include "platform/display/render/ImageFilters.h"
#include "platform/display/render/RenderState.h"

namespace zoltary {

void Renderer::drawOnto(QImage& image, DisplayNode& node, const Matrix& matrix) {
    const QRect onScreen = node.renderState_ ? node.renderState_->bounds : QRect();
    // Without this, settling would skip a node that has neither changed nor moved.
    node.changed_ = true;
    settleAside(node, matrix);
    {
        Canvas canvas(image, {});
        // Qt reports an empty area when no clip is set, and visibleArea would pass that on.
        canvas.painter().setClipRect(image.rect());
        paint(node, canvas, image.rect());
    }
    // The next settling of its own tree puts the node back, and mends where it was.
    node.renderState_->shown = false;
    node.renderState_->bounds = onScreen;
    node.markChanged();
}

void Renderer::paint(DisplayNode& node, Canvas& canvas, const QRect& dirty) {
    const RenderState* state = node.renderState_.get();
    // Hidden and withdrawn nodes have empty bounds, which intersect nothing, so they stop here
    // with their children.
    if (!state || !state->bounds.intersects(dirty))
        return;
    if (state->layer)
        paintLayer(node, canvas);
    else
        paintInside(node, state->placement, canvas, dirty);
}

void Renderer::paintInside(DisplayNode& node, const Placement& placement, Canvas& canvas,
                           const QRect& dirty) {
    if (node.clip_) {
        canvas.painter().save();
        canvas.place(placement.matrix, placement.opacity);
        canvas.clipTo(*node.clip_);
    }
    // Tested apart from the children, since the damage may touch only them. The canvas is placed
    // again after this by each child that paints.
    if (node.renderState_->contentBounds.intersects(dirty)) {
        canvas.place(placement.matrix, placement.opacity);
        node.paintContent(canvas);
    }
    const QRect inner = node.clip_ ? dirty & touchedPixels(placement.matrix.mapRect(*node.clip_)) : dirty;
    for (const auto& child : node.childNodes())
        paint(*child, canvas, inner);
    if (node.clip_)
        canvas.painter().restore();
}

void Renderer::paintLayer(DisplayNode& node, Canvas& canvas) {
    const RenderState& state = *node.renderState_;
    Layer& layer = *state.layer;
    Surface& surface = layer.surface;
    if (surface.isDamaged()) {
        // The layer is painted at full opacity, and the node's opacity is applied once to the
        // finished raster, so overlapping children do not show through one another.
        surface.repair(
            [&](Canvas& own, const QRect& dirty) { paintInside(node, {layer.matrix}, own, dirty); });
        for (const Filter& filter : state.filters)
            applyFilter(surface.image(), filter, meanScale(layer.matrix));
        if (state.colorTransform != ColorTransform())
            applyColorTransform(surface.image(), state.colorTransform);
    }
    canvas.place({}, state.placement.opacity);
    // The matrix is the identity and the offset whole, so pixels are copied without resampling.
    canvas.painter().drawImage(surface.area().topLeft() + layer.offset, surface.image());
}

} // namespace zoltary
