#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

/// A bar of the style's "width", tiled with its "progress" picture under its "background" picture.
class Progress : public UIComponent {
public:
    explicit Progress(std::shared_ptr<Style> style, double progress = 0)
        : UIComponent(std::move(style)), progress_(progress) {}

    /// From 0 to 1. The next update draws it.
    double progress() const { return progress_; }
    void setProgress(double progress) { progress_ = progress; }

    void update(const WorldStep& worldStep = {}) override;

protected:
    void buildStyleSheet() override;
    void initialize() override;

private:
    void draw();

    std::shared_ptr<BitmapData> bgPattern_;
    std::shared_ptr<BitmapData> progressPattern_;
    double progress_;
};

} // namespace zoltary
