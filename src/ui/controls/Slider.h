#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class ScaleBitmap;

/// A horizontal slider over the style's "emptyBackground" and "fullBackground". It follows a drag in its
/// update, so add it with addComponent().
class Slider : public UIComponent {
public:
    /// The user moved the knob. Event::CHANGE comes after a press beside the knob and after any release on
    /// the stage.
    static constexpr std::string_view UPDATE = "update";

    explicit Slider(std::shared_ptr<Style> style = nullptr, double position = 0, double stepSize = 1,
                    double size = 250)
        : UIComponent(std::move(style)), stepSize(stepSize), position_(position), size_(size) {}

    /// The value, from 0 to 1. Setting it sends no event; -1 or less keeps it, and the same value does
    /// nothing.
    double getPosition() const { return position_; }
    void setPosition(double positionValue = -1);
    using UIComponent::setPosition;

    /// The length of the bar.
    double size() const { return size_; }
    void setSize(double size);
    using UIComponent::setSize;

    void update(const WorldStep& worldStep = {}) override;

    double stepSize;

protected:
    void buildStyleSheet() override;
    void createChildren() override;
    void updateDisplayList() override;
    void initialize() override;
    void layoutChildren() override;
    void onAdded() override;

private:
    void placeKnob();
    void followPointer();
    void onDown(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onUp();
    void onWheel(const PointerEvent& event);

    std::shared_ptr<BitmapData> fullBackgoundView_;
    std::shared_ptr<BitmapData> emptyBackgoundView_;
    std::shared_ptr<ScaleBitmap> fullBar_;
    std::shared_ptr<ScaleBitmap> emptyBar_;
    std::shared_ptr<Sprite> knob_;
    double position_;
    double size_;
    bool dragging_ = false;
    /// Where the knob is to go; absent until the drag has a place.
    std::optional<double> pointerX_;
};

} // namespace zoltary
