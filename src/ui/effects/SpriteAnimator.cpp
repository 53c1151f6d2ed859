/*
 * show() rewinds the symbol and sets the counters; update() then takes one step at a time and
 * turns round at the end of a pass.
 */
#include "ui/effects/SpriteAnimator.h"

namespace zoltary {

void SpriteAnimator::show(int32_t repeatCount) {
    animation->setVisible(true);
    animation->gotoAndStop(1);
    repeatCount_ = repeatCount;
    currentFrame_ = 0;
    isReverse_ = false;
    isPlay_ = true;
}

void SpriteAnimator::update(const WorldStep&) {
    if (!isPlay_)
        return;
    const int totalFrames = animation->totalFrames();
    // With 5 frames, forward gives 1 to 5 and backward 5 to 1, so the frame at a turn shows twice.
    animation->gotoAndStop(isReverse_ ? totalFrames - currentFrame_ : currentFrame_ + 1);
    if (++currentFrame_ < totalFrames)
        return;

    currentFrame_ = 0;
    isReverse_ = !isReverse_;
    if (--repeatCount_ != 0)
        return;
    animation->setVisible(false);
    // Cleared before the event, so that a listener may call show() again.
    isPlay_ = false;
    dispatchEvent(Event::COMPLETE);
}

} // namespace zoltary
