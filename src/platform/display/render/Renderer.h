#pragma once

#include "platform/display/Matrix.h"

class QImage;
class QRect;

namespace zoltary {

class Canvas;
class DisplayNode;
class Surface;
struct Placement;

/// Paints the tree in two walks. Settling visits what has changed, compares it with how it was last painted
/// and collects the damage; painting visits what lies in the damage.
class Renderer {
public:
    static void settle(DisplayNode& root, const Matrix& matrix, Surface& surface);
    static void paint(DisplayNode& node, Canvas& canvas, const QRect& dirty);
    /// Paints a node anywhere else, with `matrix` in the place of its own.
    static void drawOnto(QImage& image, DisplayNode& node, const Matrix& matrix);
    /// The child leaves its place among the parent's children.
    static void withdraw(DisplayNode& child, DisplayNode& parent);

private:
    struct Sink;

    static void settleAside(DisplayNode& node, const Matrix& matrix);
    static void settleChild(DisplayNode& node, const Placement& outer, const Sink& sink);
    static void settleAt(DisplayNode& node, const Placement& placement, const Sink& sink);
    static QRect settleInside(DisplayNode& node, const Placement& placement, const Sink& sink);
    static QRect settleLayer(DisplayNode& node, bool restyled, const Sink& sink);
    static void paintInside(DisplayNode& node, const Placement& placement, Canvas& canvas,
                            const QRect& dirty);
    static void paintLayer(DisplayNode& node, Canvas& canvas);
};

} // namespace zoltary
