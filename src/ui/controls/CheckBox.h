#pragma once

#include "platform/display/Bitmap.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

/// Shows the style's "normalView" or "selectedView". A press flips it and then sends Event::CHANGE.
class CheckBox : public UIComponent {
public:
    explicit CheckBox(std::shared_ptr<Style> style = nullptr, bool selected = false)
        : UIComponent(std::move(style)), selected_(selected) {}

    bool selected() const { return selected_; }
    /// Sends no event.
    void setSelected(bool selected);
    void destroy() override;

protected:
    void buildStyleSheet() override;
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void toggle();

    std::shared_ptr<BitmapData> normalView_;
    std::shared_ptr<BitmapData> selectedView_;
    std::shared_ptr<Bitmap> view_;
    bool selected_;
};

} // namespace zoltary
