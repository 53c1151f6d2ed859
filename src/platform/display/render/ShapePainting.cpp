/*
 * Paints vector shapes with crisp edges and tests whether a point hits them. paintShape rounds the
 * stroke and the outer edge to device pixels, builds a path from the points or the rectangle, then
 * fills it and draws the line on top. shapeContains uses the same outline with the unrounded
 * geometry, so hits do not depend on the scale.
 */
#include "platform/display/render/ShapePainting.h"

#include "platform/display/BitmapData.h"
#include "platform/display/RectMath.h"
#include "platform/display/render/Canvas.h"
#include "platform/display/render/Raster.h"

#include <QPainterPath>

namespace zoltary {
namespace {

QPainterPath roundRect(const Rect& rect, double radius) {
    QPainterPath path;
    // Corners can take up at most half of the shorter side. A radius of zero or less gives square
    // corners.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    if (!rect.isEmpty())
        path.addRoundedRect(toQt(rect), radius, radius);
    return path;
}

/// Filling this keeps the corners that a thin pen would smear.
QPainterPath frame(const Rect& rect, double radius, double line) {
    QPainterPath path = roundRect(inflated(rect, line / 2), radius > 0 ? radius + line / 2 : 0);
    // The path's default odd-even rule leaves the inner part open. A line of 4 on a radius of 10
    // has an outer radius of 12 and an inner one of 8.
    path.addPath(roundRect(inflated(rect, -line / 2), radius - line / 2));
    return path;
}

QPainterPath outline(const Graphics::Shape& shape, const Rect& rect) {
    if (shape.points.empty())
        return roundRect(rect, shape.radius);
    QPainterPath path;
    path.moveTo(toQt(shape.points.front()));
    for (const Point& point : shape.points)
        path.lineTo(toQt(point));
    // Without a fill the line stays open, so no stroke joins the last point to the first.
    if (shape.fill)
        path.closeSubpath();
    return path;
}

QBrush patternBrush(const Canvas& canvas, const BitmapData& picture, Point origin) {
    const double scale = meanScale(canvas.matrix());
    // The picture is rendered at its size on screen, rounded to whole pixels, before it is
    // repeated.
    const QSize size = snappedPixels({0, 0, picture.width() * scale, picture.height() * scale}).size();
    if (size.isEmpty())
        return {};
    const Rect tile = canvas.snapped({origin.x, origin.y, picture.width(), picture.height()});
    QBrush brush(picture.raster().atSize(size));
    brush.setTransform(
        QTransform(picture.width() / size.width(), 0, 0, tile.height / size.height(), tile.x, tile.y));
    return brush;
}

QBrush brushOf(const Canvas& canvas, const Fill& fill) {
    if (fill.picture)
        return patternBrush(canvas, *fill.picture, fill.from);
    if (fill.stops.size() == 1)
        return toColor(fill.stops[0].color, fill.stops[0].alpha);
    QLinearGradient gradient(toQt(fill.from), toQt(fill.to));
    // Qt ignores stops outside 0 to 1, so they are moved to the nearest end.
    for (const GradientStop& stop : fill.stops)
        gradient.setColorAt(std::clamp(stop.position, 0.0, 1.0), toColor(stop.color, stop.alpha));
    return gradient;
}

/// A line of whole pixels, and never of none.
double crispWidth(const Canvas& canvas, double width) {
    const double scale = meanScale(canvas.matrix());
    // A width of 1 at a scale of 1.5 rounds to 2 pixels and returns 1.33 units. A zero width or
    // scale means no line.
    return width > 0 && scale > 0 ? std::max(1, nearestPixel(width * scale)) / scale : 0;
}

bool isStraightRule(const Graphics::Shape& shape) {
    return shape.points.size() == 2 && (shape.rect.width == 0 || shape.rect.height == 0);
}

} // namespace

void paintShape(Canvas& canvas, const Graphics::Shape& shape) {
    const double line = crispWidth(canvas, shape.stroke.width);
    const QColor lineColor = toColor(shape.stroke.color, shape.stroke.alpha);
    // A level or upright line is filled as a rectangle, so that it snaps to pixels like other
    // edges.
    if (isStraightRule(shape))
        return canvas.fillRect(inflated(shape.rect, line / 2), lineColor);

    // Snaps the outer edge of the stroke, then goes in by half the rounded line, so that both
    // edges of the line fall between pixels. At a scale of 1 with a stroke of 1, 10 to 30 widens
    // to 9.5 to 30.5, snaps to 10 to 31 and ends as 10.5 to 30.5.
    const Rect rect = inflated(canvas.snapped(inflated(shape.rect, shape.stroke.width / 2)), -line / 2);
    const QPainterPath path = outline(shape, rect);
    const bool plain = shape.points.empty() && shape.radius <= 0;
    QPainter& painter = canvas.painter();
    // Square upright rectangles need no smoothing; the hint is set again at the end for whatever
    // is painted next.
    painter.setRenderHint(QPainter::Antialiasing, !plain || !keepsAxes(canvas.matrix()));
    if (shape.fill && !shape.rect.isEmpty()) {
        const QBrush brush = brushOf(canvas, *shape.fill);
        plain ? painter.fillRect(toQt(rect), brush) : painter.fillPath(path, brush);
    }
    if (line > 0 && shape.points.empty())
        painter.fillPath(frame(rect, shape.radius, line), lineColor);
    else if (line > 0)
        painter.strokePath(path, QPen(lineColor, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setRenderHint(QPainter::Antialiasing);
}

bool shapeContains(const Graphics::Shape& shape, Point point) {
    // A cheap test that rules out most points before a path is built. It includes the outer half
    // of the stroke.
    if (!inflated(shape.rect, shape.stroke.width / 2).contains(point))
        return false;
    if (shape.fill && shape.points.empty() && shape.radius <= 0)
        return true;
    const QPainterPath path = outline(shape, shape.rect);
    if (shape.fill && path.contains(toQt(point)))
        return true;
    // Turns the stroke into an area, so a width of 4 is hit up to 2 units on either side of the
    // line.
    return shape.stroke.width > 0 &&
           QPainterPathStroker(QPen(Qt::black, shape.stroke.width)).createStroke(path).contains(toQt(point));
}

} // namespace zoltary
