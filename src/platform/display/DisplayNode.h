#pragma once

#include "platform/display/Filters.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Matrix.h"
#include "platform/events/EventSource.h"

#include <span>

namespace zoltary {

class Canvas;
class Sprite;
class Stage;
struct RenderState;

/// An element of the display tree. Make one with make<T>(); its parent owns it. A setter that changes nothing
/// costs nothing, so per-frame code need not compare first.
class DisplayNode : public EventSource {
public:
    /// The node got, or is about to lose, its parent. Both bubble.
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    /// The node, alone or with an ancestor, joined or is about to leave the displayed tree.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";

    DisplayNode();
    ~DisplayNode() override;

    Sprite* parent() const { return parent_; }
    /// Null outside the displayed tree.
    Stage* stage() const;
    /// Does nothing without a parent. May destroy the node, unless one of its handlers is running.
    void removeFromParent();

    // Placement in the parent: scaled, then turned, then moved. A value that is not finite is ignored.
    virtual double x() const { return x_; }
    virtual double y() const { return y_; }
    virtual void setX(double x);
    virtual void setY(double y);
    Point position() const { return {x(), y()}; }
    void setPosition(double x, double y);
    void setPosition(Point point) { setPosition(point.x, point.y); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    /// In degrees, clockwise.
    virtual double rotation() const { return rotation_; }
    virtual void setRotation(double degrees);
    Matrix matrix() const;
    /// A skew is dropped.
    void setMatrix(const Matrix& matrix);

    /// The extent of bounds(), unless a subclass has a size of its own. Setting it scales the node.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual void setSize(double width, double height);
    double right() const { return x() + width(); }
    double bottom() const { return y() + height(); }

    /// What is drawn, hidden children included and filters not: in the parent's coordinates, in the node's
    /// own, and in those of any other node.
    Rect bounds() const { return mappedBounds(matrix()).value_or(Rect{x_, y_}); }
    Rect localBounds() const { return mappedBounds({}).value_or(Rect{}); }
    Rect boundsIn(const DisplayNode& space) const;
    /// Global coordinates are those of the stage: screen pixels.
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// Where the pointer was last seen, in the node's own coordinates.
    Point pointerPosition() const;

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    const Filters& filters() const { return filters_; }
    void setFilters(Filters filters);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& transform);
    /// Keeps the drawing as a raster at its on-screen scale until something in it changes.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cache);
    /// What lies outside this rectangle of the node's own coordinates is not drawn, measured or pressed.
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(const std::optional<Rect>& clip);

    /// A node that does not take the pointer leaves it to a sibling beneath, or else to its parent.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Whether anything visible of the node lies under a point of the stage, whatever the input flags say.
    bool hitTestPoint(Point global) const;

protected:
    // The node's own content, which lies beneath its children, in its own coordinates.
    virtual std::optional<Rect> contentBounds() const { return {}; }
    /// For content that draws beyond what it measures.
    virtual std::optional<Rect> inkBounds() const { return contentBounds(); }
    virtual bool contentContains(Point point) const;
    virtual void paintContent(Canvas&) const {}
    /// Asked before painting. True when the content turns out to differ from what was last painted.
    virtual bool settleContent() { return false; }
    virtual std::span<const std::shared_ptr<DisplayNode>> childNodes() const { return {}; }
    void invalidateContent();

    EventSource* bubbleTarget() const override;

private:
    friend class Graphics;
    friend class HitTest;
    friend class Renderer;
    friend class Sprite;
    friend class Stage;

    template <class T>
    void change(T& member, T value);
    void markChanged();
    Matrix globalMatrix() const;
    std::optional<Rect> mappedBounds(const Matrix& matrix) const;
    void scaleToExtent(double extent, bool horizontal);

    Sprite* parent_ = nullptr;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    Filters filters_;
    ColorTransform colorTransform_;
    std::optional<Rect> clip_;
    std::unique_ptr<RenderState> renderState_;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    bool mouseEnabled_ = true;
    bool onStage_ = false;
    /// REMOVED, or REMOVED_FROM_STAGE, is being delivered.
    bool leaving_ = false;
    bool departing_ = false;
    /// Something in this node or below it was touched since the last painting.
    bool changed_ = true;
    bool contentChanged_ = true;
};

} // namespace zoltary
