/*
 * Brings the recorded state of the nodes up to date and gathers the areas to repaint. settleChild
 * combines a node's placement with its parent's, settleAt decides what has changed, and
 * settleInside or settleLayer computes the new bounds and goes on to the children. A node that
 * moved or changed style is damaged as a whole, at its old and new bounds; otherwise just the
 * changed parts are reported. Layers collect damage in their own pixels and pass it outwards.
 */
#include "platform/display/render/Renderer.h"

#include "platform/display/DisplayNode.h"
#include "platform/display/render/ImageFilters.h"
#include "platform/display/render/Pixels.h"
#include "platform/display/render/RenderState.h"

#include <cmath>

namespace zoltary {
namespace {

constexpr int LARGEST_LAYER = 4096;

/// An eased motion goes on changing long after anything can be seen of it.
bool looksSame(const Matrix& one, const Matrix& other) {
    const double linear = std::abs(one.a - other.a) + std::abs(one.b - other.b) + std::abs(one.c - other.c) +
                          std::abs(one.d - other.d);
    // A linear difference of 1e-5 moves a point 1000 units away by about 0.01 pixels, the same as
    // the limit for the offset.
    return linear < 1e-5 && std::abs(one.tx - other.tx) + std::abs(one.ty - other.ty) < 1e-2;
}

template <class T>
bool adopt(T& kept, const T& value) {
    if (kept == value)
        return false;
    kept = value;
    return true;
}

} // namespace

/// Where damage goes. There is none to collect inside a node that is painted again as a whole.
struct Renderer::Sink {
    Damage* damage = nullptr;
    std::optional<QRect> clip;

    QRect clipped(const QRect& rect) const { return clip ? rect & *clip : rect; }
    void add(const QRect& rect) const {
        if (damage)
            damage->add(clipped(rect));
    }
};

void Renderer::settle(DisplayNode& root, const Matrix& matrix, Surface& surface) {
    Damage damage;
    // Damage is clipped to the surface, so its area has to be set before settling.
    settleChild(root, {matrix}, {&damage, surface.area()});
    for (const QRect& rect : damage.take())
        surface.damage(rect);
}

void Renderer::settleAside(DisplayNode& node, const Matrix& matrix) {
    settleAt(node, {matrix}, {});
}

void Renderer::withdraw(DisplayNode& child, DisplayNode& parent) {
    RenderState* state = child.renderState_.get();
    if (!state)
        return;
    // The parent reports this area when it next settles. A parent that was never settled has
    // painted nothing to mend.
    if (parent.renderState_ && !state->bounds.isEmpty())
        parent.renderState_->vacated.push_back(state->bounds);
    // Makes the child count as moved if it is added again.
    state->shown = false;
    state->bounds = {};
}

void Renderer::settleChild(DisplayNode& node, const Placement& outer, const Sink& sink) {
    // Opacities multiply down the tree: 0.5 inside 0.5 gives 0.25.
    if (node.visible_ && node.alpha_ > 0)
        return settleAt(node, {node.matrix().then(outer.matrix), outer.opacity * node.alpha_}, sink);
    node.changed_ = false;
    if (RenderState* state = node.renderState_.get()) {
        // Emptying the bounds makes a node that stays hidden report its old place just once.
        sink.add(std::exchange(state->bounds, {}));
        state->shown = false;
    }
}

void Renderer::settleAt(DisplayNode& node, const Placement& placement, const Sink& sink) {
    if (!node.renderState_)
        node.renderState_ = std::make_unique<RenderState>();
    RenderState& state = *node.renderState_;
    const bool moved = !std::exchange(state.shown, true) || placement.opacity != state.placement.opacity ||
                       !looksSame(placement.matrix, state.placement.matrix);
    // Skips the whole subtree, so a change deeper down is found only if changed_ is set on the
    // nodes above it. The exchange stands first so that the flag is cleared for moved nodes too.
    if (!std::exchange(node.changed_, false) && !moved)
        return;
    // Kept as it was for invisible steps, so that they add up: after shifts of 0.004 and 0.008 a
    // shift of 0.012 counts as a move.
    if (moved)
        state.placement = placement;

    // Filters and tints need a raster at any size; plain caching is given up for a node that
    // proved too large.
    const bool layered = !node.filters_.empty() || node.colorTransform_ != ColorTransform() ||
                         (node.cacheAsBitmap_ && !state.tooLargeToCache);
    bool restyled = layered != (state.layer != nullptr);
    // The operator |= does not short-circuit, so every adopt runs and stores its value.
    restyled |= adopt(state.filters, node.filters_);
    restyled |= adopt(state.colorTransform, node.colorTransform_);
    restyled |= adopt(state.clip, node.clip_);
    if (!layered)
        state.layer.reset();

    const bool whole = moved || restyled;
    // Parts need no damage of their own when the old and new bounds cover them. The old bounds
    // must be added before they are overwritten below.
    const Sink parts = whole ? Sink() : sink;
    if (whole)
        sink.add(state.bounds);
    state.bounds = layered ? settleLayer(node, restyled, parts) : settleInside(node, state.placement, parts);
    if (whole)
        sink.add(state.bounds);

    // The size is known only after settling. The first time it is too large, the node settles once
    // more, now without a layer if only caching asked for one. The exchange prevents a further
    // round.
    if (layered && std::max(state.bounds.width(), state.bounds.height()) > LARGEST_LAYER &&
        !std::exchange(state.tooLargeToCache, true)) {
        node.changed_ = true;
        settleAt(node, placement, sink);
    }
}

QRect Renderer::settleInside(DisplayNode& node, const Placement& placement, const Sink& sink) {
    RenderState& state = *node.renderState_;
    // own limits the returned bounds to the node's clip alone, while inner also has the outer clip
    // and limits the damage. Bounds therefore stay true for parts that the surface does not show.
    Sink own;
    Sink inner = sink;
    if (node.clip_) {
        own.clip = touchedPixels(placement.matrix.mapRect(*node.clip_));
        inner.clip = sink.clipped(*own.clip);
    }

    const bool redrawn = node.settleContent();
    const auto ink = node.inkBounds();
    QRect bounds = ink ? touchedPixels(placement.matrix.mapRect(*ink)) : QRect();
    // The flag is cleared even if redrawn is already true. Both the old and the new area are
    // damaged, as content may shrink or shift.
    if (std::exchange(node.contentChanged_, false) || redrawn) {
        inner.add(state.contentBounds);
        inner.add(bounds);
    }
    state.contentBounds = bounds;
    for (const QRect& rect : std::exchange(state.vacated, {}))
        inner.add(rect);

    for (const auto& child : node.childNodes()) {
        settleChild(*child, placement, inner);
        // Hidden children have empty bounds and add nothing.
        if (child->renderState_)
            bounds |= child->renderState_->bounds;
    }
    return own.clipped(bounds);
}

QRect Renderer::settleLayer(DisplayNode& node, bool restyled, const Sink& sink) {
    RenderState& state = *node.renderState_;
    const Matrix& matrix = state.placement.matrix;
    const Matrix linear = matrix.translated(-matrix.tx, -matrix.ty);
    // restyled is true whenever there is no layer yet, so the pointer is not followed when null. A
    // mere shift from 10.2 to 50.7 keeps the raster and changes the offset from 10 to 51.
    if (restyled || !looksSame(linear, state.layer->matrix))
        state.layer = std::make_unique<Layer>(Layer{.matrix = linear});
    Layer& layer = *state.layer;
    layer.offset = {nearestPixel(matrix.tx), nearestPixel(matrix.ty)};

    Damage changes;
    const QRect inside = settleInside(node, {layer.matrix}, {&changes});
    const QMargins reach = filterReach(node.filters_, meanScale(layer.matrix));
    // Spans -4096 to 8192 on both axes, which bounds the memory of a layer that filters make
    // unavoidable.
    constexpr QRect LIMIT(-LARGEST_LAYER, -LARGEST_LAYER, 3 * LARGEST_LAYER, 3 * LARGEST_LAYER);
    layer.surface.setArea(inside.isEmpty() ? QRect() : (inside + reach) & LIMIT);
    // Filters work in place, so they need a raster that is painted anew all over.
    const bool filtered = !node.filters_.empty() || node.colorTransform_ != ColorTransform();
    for (const QRect& rect : changes.take()) {
        layer.surface.damage(filtered ? layer.surface.area() : rect);
        // Filters spread a change, so it is widened before it goes outwards: 10 to 20 with a reach
        // of 5 and an offset of 100 becomes 105 to 125.
        sink.add((rect + reach).translated(layer.offset));
    }
    return layer.surface.area().translated(layer.offset);
}

} // namespace zoltary
