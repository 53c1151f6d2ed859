#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zoltary {

class BitmapData;
class Canvas;
class DisplayNode;

struct GradientStop {
    /// From 0 to 1 along the gradient.
    double position = 0;
    uint32_t color = 0;
    double alpha = 1;

    bool operator==(const GradientStop&) const = default;
};

/// What a shape is filled with: `0xRRGGBB`, `{0xRRGGBB, alpha}`, a gradient or a pattern.
struct Fill {
    Fill(uint32_t color, double alpha = 1) : stops{{0, color, alpha}} {}

    static Fill linear(Point from, Point to, std::vector<GradientStop> stops);
    /// Repeats the picture, with a corner of it at `origin`.
    static Fill pattern(std::shared_ptr<const BitmapData> picture, Point origin = {});

    bool operator==(const Fill&) const = default;

    std::vector<GradientStop> stops;
    Point from;
    Point to;
    std::shared_ptr<const BitmapData> picture;
};

/// A line, centred on the shape's edge. With a width of 0 there is none.
struct Stroke {
    double width = 0;
    uint32_t color = 0;
    double alpha = 1;

    bool operator==(const Stroke&) const = default;
};

/// The vector drawing of a sprite; later shapes lie on top. A fill takes presses even at an alpha of 0.
/// Clearing and drawing the same shapes again repaints nothing.
class Graphics {
public:
    explicit Graphics(DisplayNode& owner) : owner_(owner) {}

    Graphics& clear();
    Graphics& fillRect(const Rect& rect, Fill fill, Stroke stroke = {});
    /// `radius` is that of a corner: half the width of the corner's ellipse.
    Graphics& fillRoundRect(const Rect& rect, double radius, Fill fill, Stroke stroke = {});
    Graphics& fillCircle(Point centre, double radius, Fill fill, Stroke stroke = {});
    Graphics& fillPolygon(std::vector<Point> corners, Fill fill, Stroke stroke = {});
    Graphics& strokeRect(const Rect& rect, Stroke stroke);
    Graphics& strokeRoundRect(const Rect& rect, double radius, Stroke stroke);
    Graphics& strokeCircle(Point centre, double radius, Stroke stroke);
    /// An open line through the points.
    Graphics& strokeLine(std::vector<Point> points, Stroke stroke);

    bool isEmpty() const { return shapes_.empty(); }

    /// A rectangle with rounded corners, or the given points when there are any.
    struct Shape {
        Rect rect;
        double radius = 0;
        std::vector<Point> points;
        std::optional<Fill> fill;
        Stroke stroke;

        bool operator==(const Shape&) const = default;
    };
    const std::vector<Shape>& shapes() const { return shapes_; }

private:
    friend class Sprite;

    Graphics& add(Shape shape);
    std::optional<Rect> bounds() const;
    bool contains(Point point) const;
    void paint(Canvas& canvas) const;
    bool settle();

    DisplayNode& owner_;
    std::vector<Shape> shapes_;
    std::vector<Shape> painted_;
};

} // namespace zoltary
