/*
 * Plays stored motions one at a time. play() hands a step to the Animator and hangs the start of
 * the following step on the motion's next, so the chain carries itself on until it runs past the
 * last step. Only a weak pointer to the running motion is kept, through which stop() breaks the
 * chain.
 */
#include "platform/tween/Timeline.h"

#include "platform/tween/Animator.h"

namespace zoltary {

Timeline::Timeline() = default;

Timeline::~Timeline() {
    stop();
}

Timeline& Timeline::to(DisplayNode& node, double duration, NodeTween tween) {
    steps_.push_back(Motion::ofNode(node, duration, std::move(tween)));
    return *this;
}

Timeline& Timeline::number(const Object& owner, double duration, double from, double to, Tween::Setter setter,
                           TweenOptions options) {
    steps_.push_back(Motion::ofNumber(owner, duration, from, to, std::move(setter), std::move(options)));
    return *this;
}

Timeline& Timeline::onComplete(Handler handler) {
    onComplete_ = std::move(handler);
    return *this;
}

void Timeline::restart() {
    stop();
    // Without steps, play(0) would complete at once; an empty timeline stays silent.
    if (!steps_.empty())
        play(0);
}

void Timeline::play(size_t step) {
    // With two steps, the second one's next calls play(2), which completes.
    if (step == steps_.size())
        return onComplete_();
    const auto motion = Animator::instance().play(steps_[step]);
    motion->next = [this, step] { play(step + 1); };
    running_ = motion;
    // A step may be shorter than a frame.
    if (step > 0)
        Animator::instance().step(*motion);
}

void Timeline::stop() {
    if (const auto motion = std::exchange(running_, {}).lock()) {
        motion->ended = true;
        // It holds a bare this, and the motion may outlive the timeline.
        motion->next = nullptr;
    }
}

void Timeline::clear() {
    stop();
    steps_.clear();
}

bool Timeline::isPlaying() const {
    const auto motion = running_.lock();
    return motion && !motion->isOver();
}

} // namespace zoltary
