/*
 * Positions nodes by the frame they occupy in their parent, not by their origin. Most helpers
 * describe the target as a box and an anchor and go through placeIn(), which measures the frame,
 * finds its place and shifts the node by the difference. Boxes must be in the coordinates of the
 * node's parent, and siblings are expected to share that parent.
 */
#include "ui/components/Placement.h"

#include "ui/components/UIComponent.h"

#include <algorithm>

namespace zoltary {
namespace {

// The origin may lie anywhere in the frame, so the node moves by the frame's distance to the
// target. A node at x 50 whose frame starts at 40 goes to 110 to bring the frame to 100.
void moveFrameTo(NodeRef node, double x, double y) {
    const Rect frame = frameOf(node);
    node->setPosition(node->x() + x - frame.x, node->y() + y - frame.y);
}

// The anchor shares out the spare room: a width of 50 in a box of 200 at anchor 0.5 starts 75 in.
// A size larger than the box sticks out, on both sides when centred.
Rect anchored(Size size, const Rect& box, Anchor anchor) {
    return {box.x + (box.width - size.width) * anchor.x, box.y + (box.height - size.height) * anchor.y,
            size.width, size.height};
}

} // namespace

Rect frameOf(NodeRef node) {
    const auto* component = dynamic_cast<const UIComponent*>(&*node);
    // The area is in the component's own coordinates, so its matrix maps it into the parent's, as
    // bounds() is used for other nodes.
    if (component && !component->area().isEmpty())
        return component->matrix().mapRect(component->area());
    return node->bounds();
}

void placeIn(NodeRef node, const Rect& box, Anchor anchor, double margin) {
    const Rect frame = frameOf(node);
    // The margin shrinks the box on all sides, so at a centred anchor it cancels out.
    const Rect place = anchored({frame.width, frame.height}, inset(box, margin), anchor);
    moveFrameTo(node, place.x, place.y);
}

void centreIn(NodeRef node, const Rect& box) {
    placeIn(node, box, Anchor::CENTRE);
}

void centreX(NodeRef node, const Rect& box) {
    node->setX(node->x() + box.centre().x - frameOf(node).centre().x);
}

void centreY(NodeRef node, const Rect& box) {
    node->setY(node->y() + box.centre().y - frameOf(node).centre().y);
}

void centreOn(NodeRef node, NodeRef sibling) {
    centreIn(node, frameOf(sibling));
}

void placeBelow(NodeRef node, NodeRef sibling, double gap, double align) {
    const Rect other = frameOf(sibling);
    // A box without height acts as a line: anchor y 0 hangs the frame below it, and placeAbove()
    // uses 1 to stand the frame on it.
    placeIn(node, {other.x, other.bottom() + gap, other.width, 0}, {align, 0});
}

void placeAbove(NodeRef node, NodeRef sibling, double gap, double align) {
    const Rect other = frameOf(sibling);
    placeIn(node, {other.x, other.y - gap, other.width, 0}, {align, 1});
}

void placeRightOf(NodeRef node, NodeRef sibling, double gap, double align) {
    const Rect other = frameOf(sibling);
    placeIn(node, {other.right() + gap, other.y, 0, other.height}, {0, align});
}

void placeLeftOf(NodeRef node, NodeRef sibling, double gap, double align) {
    const Rect other = frameOf(sibling);
    placeIn(node, {other.x - gap, other.y, 0, other.height}, {1, align});
}

Rect placeRow(const std::vector<NodeRef>& nodes, double gap, const Rect& box, Anchor anchor) {
    // Starting at minus one gap leaves gaps only between nodes: widths 30 and 50 with a gap of 10
    // give -10 + 40 + 60 = 90. An empty list takes no room.
    Size size{nodes.empty() ? 0 : -gap, 0};
    for (NodeRef node : nodes) {
        const Rect frame = frameOf(node);
        size = {size.width + gap + frame.width, std::max(size.height, frame.height)};
    }
    const Rect row = anchored(size, box, anchor);
    double x = row.x;
    for (NodeRef node : nodes) {
        // The box has no width, so the frame's left edge lands on x, while the row's height
        // centres it vertically.
        placeIn(node, {x, row.y, 0, row.height}, Anchor::LEFT);
        x = frameOf(node).right() + gap;
    }
    return row;
}

Rect placeColumn(const std::vector<NodeRef>& nodes, double gap, const Rect& box, Anchor anchor) {
    Size size{0, nodes.empty() ? 0 : -gap};
    for (NodeRef node : nodes) {
        const Rect frame = frameOf(node);
        size = {std::max(size.width, frame.width), size.height + gap + frame.height};
    }
    const Rect column = anchored(size, box, anchor);
    double y = column.y;
    for (NodeRef node : nodes) {
        // The anchor's x also lines up each node within the widest one's width.
        placeIn(node, {column.x, y, column.width, 0}, {anchor.x, 0});
        y = frameOf(node).bottom() + gap;
    }
    return column;
}

void scaleToFit(NodeRef node, Size size) {
    // The frame must be measured unscaled, or the old scale would distort the result. A frame of
    // 200 by 100 in a size of 100 by 100 gets the smaller of 0.5 and 1. An empty frame keeps scale
    // 1, which avoids dividing by 0.
    node->setScale(1);
    if (const Rect frame = frameOf(node); !frame.isEmpty())
        node->setScale(std::min(size.width / frame.width, size.height / frame.height));
}

Rect inset(const Rect& box, double margin) {
    return {box.x + margin, box.y + margin, box.width - 2 * margin, box.height - 2 * margin};
}

} // namespace zoltary
