#pragma once

#include "platform/display/DisplayNode.h"
#include "platform/display/Graphics.h"

namespace zoltary {

/// A node with a vector drawing and children, which are drawn over it in order.
class Sprite : public DisplayNode {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    /// Takes the child from its former parent; one of this sprite's own moves to the top.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }
    /// Index 0 is the bottom; an index beyond the top means the top.
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        insertChild(child, index);
        return child;
    }

    /// Does nothing for null, or for a node that is not a child of this sprite.
    void removeChild(DisplayNode* child);
    void removeChild(DisplayNode& child) { removeChild(&child); }
    template <class T>
    void removeChild(const std::shared_ptr<T>& child) {
        removeChild(child.get());
    }
    void removeChildren();

    /// Copy the list before a loop that adds or removes children.
    const std::vector<std::shared_ptr<DisplayNode>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Throws when there is none.
    const std::shared_ptr<DisplayNode>& childAt(int index) const;
    /// -1 for a node that is not a child.
    int childIndex(const DisplayNode& child) const;

    /// True for the sprite itself and anything below it.
    bool contains(const DisplayNode* node) const;
    bool contains(const DisplayNode& node) const { return contains(&node); }
    template <class T>
    bool contains(const std::shared_ptr<T>& node) const {
        return contains(node.get());
    }

    /// While false, the sprite itself is the target of what happens over its children.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    /// Sets both mouseEnabled and mouseChildren.
    void setTouchable(bool touchable);

protected:
    std::optional<Rect> contentBounds() const override { return graphics_.bounds(); }
    bool contentContains(Point point) const override { return graphics_.contains(point); }
    void paintContent(Canvas& canvas) const override { graphics_.paint(canvas); }
    bool settleContent() override { return graphics_.settle(); }
    std::span<const std::shared_ptr<DisplayNode>> childNodes() const override { return children_; }

private:
    void insertChild(std::shared_ptr<DisplayNode> child, int index);
    void unlink(DisplayNode& child);
    static void announceArrival(DisplayNode& node);
    static void announceDeparture(DisplayNode& node);

    Graphics graphics_{*this};
    std::vector<std::shared_ptr<DisplayNode>> children_;
    bool mouseChildren_ = true;
};

} // namespace zoltary
