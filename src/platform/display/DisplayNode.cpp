/*
 * Holds a node's placement and look, and records when they change. The setters here pass through
 * change(), which drops values that make no difference and otherwise stores them and calls
 * markChanged(). That marks the node and its ancestors and wakes the stage's output when the mark
 * reaches the root of the displayed tree.
 */
#include "platform/display/DisplayNode.h"

#include "platform/display/Stage.h"
#include "platform/display/render/RenderState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zoltary {

DisplayNode::DisplayNode() = default;
DisplayNode::~DisplayNode() = default;

Stage* DisplayNode::stage() const {
    return onStage_ ? &Stage::instance() : nullptr;
}

EventSource* DisplayNode::bubbleTarget() const {
    return parent_;
}

void DisplayNode::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

template <class T>
void DisplayNode::change(T& member, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            return;
    }
    if (member == value)
        return;
    member = std::move(value);
    markChanged();
}

// Also used where the bounds are worked out.
template void DisplayNode::change(double&, double);

void DisplayNode::markChanged() {
    // Stops at the first marked node, relying on the rule that a marked node's ancestors are
    // marked too. Whoever clears a mark or attaches a node has to keep that rule, or a later
    // change will not reach the root.
    for (DisplayNode* node = this; node && !node->changed_; node = node->parent_) {
        node->changed_ = true;
        if (node->onStage_ && !node->parent_)
            Stage::instance().wakeOutput();
    }
}

void DisplayNode::invalidateContent() {
    // Set for this node alone; ancestors only learn that something below them changed.
    contentChanged_ = true;
    markChanged();
}

void DisplayNode::setX(double x) {
    change(x_, x);
}

void DisplayNode::setY(double y) {
    change(y_, y);
}

void DisplayNode::setPosition(double x, double y) {
    // Goes through the virtual setters, so a subclass that overrides them sees the move;
    // setMatrix() writes the fields directly.
    setX(x);
    setY(y);
}

void DisplayNode::setScaleX(double scale) {
    change(scaleX_, scale);
}

void DisplayNode::setScaleY(double scale) {
    change(scaleY_, scale);
}

void DisplayNode::setScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void DisplayNode::setRotation(double degrees) {
    change(rotation_, degrees);
}

Matrix DisplayNode::matrix() const {
    return Matrix{scaleX_, 0, 0, scaleY_}.rotated(rotation_).translated(x_, y_);
}

void DisplayNode::setMatrix(const Matrix& matrix) {
    // A negative determinant means a mirror image, which is put into scaleY_ alone. A horizontal
    // flip with a = -1 and d = 1 thus becomes scales of 1 and -1 with a rotation of 180 degrees,
    // which gives the same matrix.
    const bool mirrored = matrix.a * matrix.d < matrix.b * matrix.c;
    change(x_, matrix.tx);
    change(y_, matrix.ty);
    change(scaleX_, std::hypot(matrix.a, matrix.b));
    change(scaleY_, std::hypot(matrix.c, matrix.d) * (mirrored ? -1 : 1));
    change(rotation_, std::atan2(matrix.b, matrix.a) / std::numbers::pi * 180);
}

void DisplayNode::setVisible(bool visible) {
    change(visible_, visible);
}

void DisplayNode::setAlpha(double alpha) {
    // Infinity is clamped to 1, while NaN passes through the clamp and is then ignored by
    // change().
    change(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void DisplayNode::setFilters(Filters filters) {
    change(filters_, std::move(filters));
}

void DisplayNode::setColorTransform(const ColorTransform& transform) {
    change(colorTransform_, transform);
}

void DisplayNode::setCacheAsBitmap(bool cache) {
    change(cacheAsBitmap_, cache);
}

void DisplayNode::setClip(const std::optional<Rect>& clip) {
    change(clip_, clip);
}

} // namespace zoltary
