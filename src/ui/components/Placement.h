#pragma once

#include "ui/components/NodeRef.h"

#include <vector>

namespace zoltary {

/// A place in a box, from 0 to 1 along each axis.
struct Anchor {
    double x;
    double y;

    static const Anchor TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT;
};

inline constexpr Anchor Anchor::TOP_LEFT{0, 0};
inline constexpr Anchor Anchor::TOP{0.5, 0};
inline constexpr Anchor Anchor::TOP_RIGHT{1, 0};
inline constexpr Anchor Anchor::LEFT{0, 0.5};
inline constexpr Anchor Anchor::CENTRE{0.5, 0.5};
inline constexpr Anchor Anchor::RIGHT{1, 0.5};
inline constexpr Anchor Anchor::BOTTOM_LEFT{0, 1};
inline constexpr Anchor Anchor::BOTTOM{0.5, 1};
inline constexpr Anchor Anchor::BOTTOM_RIGHT{1, 1};

/// The room that a node takes in its parent, scale and rotation included: a component's logical size if it
/// has one, else what is drawn. Everything below places this frame, wherever the node's origin lies in it.
Rect frameOf(NodeRef node);

/// The margin is kept from the edges that the anchor touches.
void placeIn(NodeRef node, const Rect& box, Anchor anchor, double margin = 0);
void centreIn(NodeRef node, const Rect& box);
/// Along one axis; the other stays.
void centreX(NodeRef node, const Rect& box);
void centreY(NodeRef node, const Rect& box);

// Beside a sibling. `align` lines the two up on the other axis: 0 by their left or top edges, 1 by the
// opposite ones.
void centreOn(NodeRef node, NodeRef sibling);
void placeBelow(NodeRef node, NodeRef sibling, double gap = 0, double align = 0.5);
void placeAbove(NodeRef node, NodeRef sibling, double gap = 0, double align = 0.5);
void placeRightOf(NodeRef node, NodeRef sibling, double gap = 0, double align = 0.5);
void placeLeftOf(NodeRef node, NodeRef sibling, double gap = 0, double align = 0.5);

/// Side by side, centred on one line, and together at the anchor. Returns the room that they take.
Rect placeRow(const std::vector<NodeRef>& nodes, double gap, const Rect& box, Anchor anchor = Anchor::CENTRE);
/// One under the other, each lined up as the anchor says. Returns the room that they take.
Rect placeColumn(const std::vector<NodeRef>& nodes, double gap, const Rect& box, Anchor anchor = Anchor::TOP);

/// Scales the node, both axes alike, to the largest size that fits.
void scaleToFit(NodeRef node, Size size);

Rect inset(const Rect& box, double margin);

} // namespace zoltary
