/*
 * Records shapes for a node and later measures, hit-tests and paints them in the order they were
 * added. The public drawing calls all end in add(), which normalises the shape and marks the owner
 * as changed. Before painting, settle() compares the list with the one last settled to tell
 * whether the content really differs.
 */
#include "platform/display/Graphics.h"

#include "platform/display/DisplayNode.h"
#include "platform/display/RectMath.h"
#include "platform/display/render/ShapePainting.h"

namespace zoltary {
namespace {

Rect around(const std::vector<Point>& points) {
    // Starts without a value so that the origin is not counted in: (5, 5) and (8, 9) give {5, 5,
    // 3, 4}.
    std::optional<Rect> all;
    for (const Point& point : points)
        all = united(all, Rect{point.x, point.y});
    return all.value_or(Rect{});
}

} // namespace

Fill Fill::linear(Point from, Point to, std::vector<GradientStop> stops) {
    Fill fill(0);
    fill.stops = std::move(stops);
    fill.from = from;
    fill.to = to;
    return fill;
}

Fill Fill::pattern(std::shared_ptr<const BitmapData> picture, Point origin) {
    Fill fill(0, 0);
    fill.picture = std::move(picture);
    fill.from = origin;
    return fill;
}

Graphics& Graphics::clear() {
    // painted_ is left alone, so that settle() can find that the same shapes were drawn again.
    if (!shapes_.empty())
        owner_.markChanged();
    shapes_.clear();
    return *this;
}

Graphics& Graphics::add(Shape shape) {
    // This also turns a negative width or height around.
    shape.rect = shape.points.empty() ? Matrix().mapRect(shape.rect) : around(shape.points);
    // One sum tests all four numbers, as an infinity or NaN in any of them carries through. Such a
    // shape is silently left out.
    if (std::isfinite(shape.rect.right() + shape.rect.bottom())) {
        shapes_.push_back(std::move(shape));
        owner_.markChanged();
    }
    return *this;
}

Graphics& Graphics::fillRect(const Rect& rect, Fill fill, Stroke stroke) {
    return fillRoundRect(rect, 0, std::move(fill), stroke);
}

Graphics& Graphics::fillRoundRect(const Rect& rect, double radius, Fill fill, Stroke stroke) {
    return add({.rect = rect, .radius = radius, .fill = std::move(fill), .stroke = stroke});
}

Graphics& Graphics::fillCircle(Point centre, double radius, Fill fill, Stroke stroke) {
    // A point grown by the radius: centre (50, 50) and radius 20 give {30, 30, 40, 40}, whose
    // corners of 20 meet as a circle.
    return fillRoundRect(inflated({centre.x, centre.y}, radius), radius, std::move(fill), stroke);
}

Graphics& Graphics::fillPolygon(std::vector<Point> corners, Fill fill, Stroke stroke) {
    return add({.points = std::move(corners), .fill = std::move(fill), .stroke = stroke});
}

Graphics& Graphics::strokeRect(const Rect& rect, Stroke stroke) {
    return strokeRoundRect(rect, 0, stroke);
}

Graphics& Graphics::strokeRoundRect(const Rect& rect, double radius, Stroke stroke) {
    // The fill stays unset, which is not the same as a fill with an alpha of 0.
    return add({.rect = rect, .radius = radius, .stroke = stroke});
}

Graphics& Graphics::strokeCircle(Point centre, double radius, Stroke stroke) {
    return strokeRoundRect(inflated({centre.x, centre.y}, radius), radius, stroke);
}

Graphics& Graphics::strokeLine(std::vector<Point> points, Stroke stroke) {
    return add({.points = std::move(points), .stroke = stroke});
}

std::optional<Rect> Graphics::bounds() const {
    std::optional<Rect> all;
    // Half of a stroke lies outside the edge: a width of 4 adds 2 on each side.
    for (const Shape& shape : shapes_)
        all = united(all, inflated(shape.rect, shape.stroke.width / 2));
    return all;
}

bool Graphics::contains(Point point) const {
    return std::ranges::any_of(shapes_, [&](const Shape& shape) { return shapeContains(shape, point); });
}

void Graphics::paint(Canvas& canvas) const {
    for (const Shape& shape : shapes_)
        paintShape(canvas, shape);
}

// Answers true once per difference, because it takes over the new list; the caller must act on
// that answer. A pattern's picture is compared by pointer.
bool Graphics::settle() {
    if (painted_ == shapes_)
        return false;
    painted_ = shapes_;
    return true;
}

} // namespace zoltary
