/*
 * Draws a progress bar from two pictures: the background gives the size, and the other is a
 * pattern that fills part of it.
 */
#include "gameui/dialogs/BgProgress.h"

#include "platform/display/Bitmap.h"
#include "ui/components/Placement.h"

#include <utility>

namespace zoltary {

void BgProgress::buildStyleSheet() {
    addStyleSheet("background", bgPattern);
    addStyleSheet("progress", progressPattern);
}

void BgProgress::createChildren() {
    requirePicture(bgPattern, "background");
    requirePicture(progressPattern, "progress");
    const auto background = addChild(make<Bitmap>(bgPattern));
    setSize(background->width(), background->height());
    fill_ = addChild(make<Sprite>());
    drawFill();
}

void BgProgress::setProgress(double progress) {
    // Redraws only when the value has changed, so it can be called every frame.
    if (std::exchange(progress_, progress) != progress)
        drawFill();
}

void BgProgress::drawFill() {
    Rect filled = inset(area(), 1);
    // With a background 102 wide, the inset leaves 100, and a progress of 0.5 fills 50; at 0 the
    // bar is only cleared.
    filled.width *= progress_;
    fill_->graphics().clear();
    if (!filled.isEmpty())
        fill_->graphics().fillRect(filled, Fill::pattern(progressPattern));
}

} // namespace zoltary
