#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

/// The level bar: the style's "progress" picture tiled over its "background" picture.
class BgProgress : public UIComponent {
public:
    explicit BgProgress(std::shared_ptr<Style> style = nullptr, double progress = 0)
        : UIComponent(std::move(style)), progress_(progress) {}

    /// From 0 to 1; nothing holds it to that range.
    double progress() const { return progress_; }
    void setProgress(double progress);

    std::shared_ptr<BitmapData> bgPattern;
    std::shared_ptr<BitmapData> progressPattern;

protected:
    void buildStyleSheet() override;
    void createChildren() override;

private:
    void drawFill();

    std::shared_ptr<Sprite> fill_;
    double progress_;
};

} // namespace zoltary
