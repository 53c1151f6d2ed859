/*
 * Measures nodes and converts points between coordinate spaces. Bounds are gathered down the tree
 * by mappedBounds(), while globalMatrix() climbs the parents to link a node with the outermost
 * space. Setting a width or height measures the unscaled node and turns the wanted extent into a
 * scale.
 */
#include "platform/display/DisplayNode.h"

#include "platform/display/RectMath.h"
#include "platform/display/Stage.h"
#include "platform/display/input/HitTest.h"
#include "platform/display/input/PointerTracker.h"

#include <cmath>

namespace zoltary {

// Each content rectangle is mapped straight into the target space, which fits tighter than boxing
// a child's box again when nodes are turned. No value means nothing to measure, so an empty child
// does not stretch the union to its origin.
std::optional<Rect> DisplayNode::mappedBounds(const Matrix& matrix) const {
    std::optional<Rect> all = contentBounds();
    if (all)
        all = matrix.mapRect(*all);
    for (const auto& child : childNodes())
        all = united(all, child->mappedBounds(child->matrix().then(matrix)));
    return all && clip_ ? intersection(*all, matrix.mapRect(*clip_)) : all;
}

Rect DisplayNode::boundsIn(const DisplayNode& space) const {
    if (&space == this)
        return localBounds();
    // If the other space cannot be inverted, for instance at a scale of 0, the identity stands in
    // and the result stays in global coordinates.
    const Matrix mapping = globalMatrix().then(space.globalMatrix().inverted().value_or(Matrix()));
    return mappedBounds(mapping).value_or(Rect{mapping.tx, mapping.ty});
}

void DisplayNode::setWidth(double width) {
    scaleToExtent(width, true);
}

void DisplayNode::setHeight(double height) {
    scaleToExtent(height, false);
}

void DisplayNode::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayNode::scaleToExtent(double extent, bool horizontal) {
    // A node that lies on its side gets its width from its own height.
    const Matrix turn = Matrix().rotated(rotation_);
    // At 90 degrees a is about 0 and b is 1, so a width is set through scaleY_. In between, the
    // nearer axis is taken.
    const bool alongX = horizontal == (std::abs(turn.a) >= std::abs(turn.b));
    const Rect own = localBounds();
    const double natural = alongX ? own.width : own.height;
    double& scale = alongX ? scaleX_ : scaleY_;
    // Content 200 wide set to 100 gets a scale of 0.5, or -0.5 if it was mirrored. Without an
    // extent there is nothing to divide by and the scale stays.
    if (natural > 0)
        change(scale, std::copysign(extent / natural, scale));
}

Matrix DisplayNode::globalMatrix() const {
    return parent_ ? matrix().then(parent_->globalMatrix()) : matrix();
}

Point DisplayNode::localToGlobal(Point point) const {
    return globalMatrix().map(point);
}

Point DisplayNode::globalToLocal(Point point) const {
    const auto inverse = globalMatrix().inverted();
    return inverse ? inverse->map(point) : Point{};
}

Point DisplayNode::pointerPosition() const {
    return globalToLocal(Stage::instance().pointer_->position());
}

bool DisplayNode::contentContains(Point point) const {
    const auto content = contentBounds();
    return content && content->contains(point);
}

bool DisplayNode::hitTestPoint(Point global) const {
    // covers() is given the point in the parent's coordinates; without a parent those are the
    // global ones.
    return HitTest::covers(*this, parent_ ? parent_->globalToLocal(global) : global);
}

} // namespace zoltary
