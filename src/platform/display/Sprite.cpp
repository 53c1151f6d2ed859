#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/events/Errors.h"

#include <algorithm>

namespace zoltary {

Sprite::Sprite() = default;

Sprite::~Sprite() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        Renderer::withdraw(*child, *this);
    }
}

void Sprite::insertChild(std::shared_ptr<DisplayNode> child, int index) {
    if (!child)
        throw Error("An absent node cannot be a child");
    for (const DisplayNode* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child.get())
            throw Error("A node cannot be added to itself or to a node below it");
    }

    const auto self = keepAlive();
    const bool restacked = child->parent_ == this;
    if (restacked) {
        if (children_[std::clamp(index, 0, numChildren() - 1)] == child)
            return;
        unlink(*child);
    }
    // A listener of the removal may have given the child yet another parent.
    while (child->parent_)
        child->removeFromParent();

    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    markChanged();
    if (restacked)
        return;
    child->dispatchEvent(Event(ADDED, true));
    announceArrival(*child);
}

void Sprite::removeChild(DisplayNode* child) {
    if (!child || child->parent_ != this)
        return;
    const auto self = keepAlive();
    const auto held = children_[childIndex(*child)];
    // A listener may remove the child once more; that call only unlinks it.
    if (!std::exchange(child->leaving_, true)) {
        runGuarded([&] { child->dispatchEvent(Event(REMOVED, true)); });
        if (child->parent_ == this)
            announceDeparture(*child);
        child->leaving_ = false;
    } else {
        announceDeparture(*child);
    }
    if (child->parent_ == this)
        unlink(*child);
}

void Sprite::removeChildren() {
    const auto self = keepAlive();
    for (const auto& child : std::vector(children_))
        removeChild(child);
}

void Sprite::unlink(DisplayNode& child) {
    Renderer::withdraw(child, *this);
    child.parent_ = nullptr;
    children_.erase(children_.begin() + childIndex(child));
    markChanged();
}

void Sprite::announceArrival(DisplayNode& node) {
    // The whole branch is on the stage before the first listener runs.
    std::vector<std::shared_ptr<DisplayNode>> arrived;
    if (node.parent_ && node.parent_->onStage_ && !node.onStage_)
        arrived.push_back(share(node));
    for (size_t next = 0; next < arrived.size(); ++next) {
        arrived[next]->onStage_ = true;
        const auto below = arrived[next]->childNodes();
        arrived.insert(arrived.end(), below.begin(), below.end());
    }
    for (const auto& each : arrived) {
        if (each->onStage_)
            each->dispatchEvent(ADDED_TO_STAGE);
    }
}

void Sprite::announceDeparture(DisplayNode& node) {
    if (!node.onStage_)
        return;
    if (!std::exchange(node.departing_, true)) {
        const Sprite* parent = node.parent_;
        if (Stage::instance().focus() == &node)
            runGuarded([] { Stage::instance().setFocus(nullptr); });
        // A listener that throws must not leave the branch half on the stage.
        runGuarded([&] { node.dispatchEvent(REMOVED_FROM_STAGE); });
        node.departing_ = false;
        if (node.parent_ != parent)
            return;
    }
    node.onStage_ = false;
    const auto below = node.childNodes();
    for (const auto& child : std::vector(below.begin(), below.end())) {
        if (child->parent_ == &node)
            announceDeparture(*child);
    }
}

const std::shared_ptr<DisplayNode>& Sprite::childAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw Error("No child at index " + std::to_string(index));
    return children_[index];
}

int Sprite::childIndex(const DisplayNode& child) const {
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<DisplayNode>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool Sprite::contains(const DisplayNode* node) const {
    while (node && node != this)
        node = node->parent_;
    return node != nullptr;
}

void Sprite::setTouchable(bool touchable) {
    setMouseEnabled(touchable);
    setMouseChildren(touchable);
}

} // namespace zoltary
