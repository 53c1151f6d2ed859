#pragma once

#include "ui/controls/ScrollBar.h"

namespace zoltary {

/// A window onto one tall component, which is scrolled with the bar, by dragging or with the wheel. It
/// watches the content's logical height and the bar's position in its update, so add it with addComponent().
class ScrollContainer : public UIComponent {
public:
    explicit ScrollContainer(std::shared_ptr<ScrollBar> scrollBar, double width = 100, double height = 250);

    /// With a bar of the usual style, as long as the window.
    static std::shared_ptr<ScrollContainer> withStandardBar(double width, double height);

    const std::shared_ptr<UIComponent>& content() const { return content_; }
    void setContent(std::shared_ptr<UIComponent> content);
    /// Applies a new width and height.
    void resize();

    void update(const WorldStep& worldStep = {}) override;

    const std::shared_ptr<ScrollBar> scrollBar;

protected:
    void updateDisplayList() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void placeContent();
    void scrollBy(double share);
    void onDown(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onUp();
    void onWheel(const PointerEvent& event);

    const std::shared_ptr<UIComponent> viewport_ = make<UIComponent>();
    std::shared_ptr<UIComponent> content_;
    double contentHeight_ = 0;
    /// What a fling adds to the bar's position in the next frame.
    double force_ = 0;
    // In screen pixels.
    double lastY_ = 0;
    double lastDelta_ = 0;
};

} // namespace zoltary
