#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class ScaleBitmap;

/// The user moved a scroll bar, or holds it.
class ScrollEvent : public Event {
public:
    static constexpr std::string_view SCROLL = "scroll";

    ScrollEvent(double delta, double position) : Event(SCROLL), delta(delta), position(position) {}

    /// The old position less the new one.
    double delta;
    double position;
};

/// A vertical bar: the style's "slider" over its "background". What is set from code sends no event and shows
/// at the next update.
class ScrollBar : public UIComponent {
public:
    explicit ScrollBar(std::shared_ptr<Style> style = nullptr, double size = 200, double position = 0,
                       double pageSize = 200);

    /// From 0 at the top to 1 at the bottom.
    double position() const { return position_; }
    void setPosition(double position);
    using UIComponent::setPosition;
    /// The length of the track.
    double size() const { return size_; }
    void setSize(double size) { change(size_, size); }
    using UIComponent::setSize;
    /// The length of what is scrolled.
    double pageSize() const { return pageSize_; }
    void setPageSize(double pageSize) { change(pageSize_, pageSize); }

    Rect thumbBounds() const;
    void update(const WorldStep& worldStep = {}) override;

protected:
    void buildStyleSheet() override;
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void change(double& member, double value);
    void followPointer();
    void onDown(const PointerEvent& event);

    std::shared_ptr<BitmapData> backgroundPattern_;
    std::shared_ptr<BitmapData> sliderPattern_;
    std::shared_ptr<ScaleBitmap> track_;
    std::shared_ptr<ScaleBitmap> thumb_;
    double size_;
    double position_;
    double pageSize_;
    /// While dragging: how far below its top the thumb is held.
    std::optional<double> pressOffset_;
};

} // namespace zoltary
