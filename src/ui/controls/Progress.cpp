/*
 * Draws a progress bar with two tiled fills and repeats this on each update, so a new value needs
 * no invalidation.
 */
#include "ui/controls/Progress.h"

#include "platform/display/BitmapData.h"

namespace zoltary {

void Progress::buildStyleSheet() {
    addStyleSheet("width", width_);
    addStyleSheet("background", bgPattern_);
    addStyleSheet("progress", progressPattern_);
}

void Progress::initialize() {
    requirePicture(bgPattern_, "background");
    requirePicture(progressPattern_, "progress");
    draw();
}

void Progress::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    draw();
}

void Progress::draw() {
    height_ = bgPattern_->height();
    // With pictures 10 and 6 wide the rim is 4: a bar of 104 at 0.5 fills 50, starting 2 down.
    const double rim = bgPattern_->width() - progressPattern_->width();
    graphics().clear();
    if (progress_ > 0) {
        graphics().fillRect({0, rim / 2, (width_ - rim) * progress_, progressPattern_->height()},
                            Fill::pattern(progressPattern_));
    }
    graphics().fillRect(area(), Fill::pattern(bgPattern_));
}

} // namespace zoltary
