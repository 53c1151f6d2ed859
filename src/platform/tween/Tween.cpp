/*
 * Builds motions and passes them to the Animator, and finds the motions of an object by comparing
 * owners. Cancelling only marks them as ended.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/Animator.h"

#include <algorithm>

namespace zoltary {

void TweenHandler::operator()() const {
    // The call may replace or destroy this handler.
    if (const auto handler = handler_)
        (*handler)(Event("tween"));
}

void Tween::to(DisplayNode& node, double duration, NodeTween tween) {
    Animator::instance().play(Motion::ofNode(node, duration, std::move(tween)));
}

void Tween::number(const Object& owner, double duration, double from, double to, Setter setter,
                   TweenOptions options) {
    Animator::instance().play(
        Motion::ofNumber(owner, duration, from, to, std::move(setter), std::move(options)));
}

void Tween::cancel(const Object& object) {
    // The list keeps its shape while it is walked, and |= leaves motions that had already ended as
    // they were.
    for (const auto& motion : Animator::instance().motions())
        motion->ended |= motion->owner == &object;
}

bool Tween::isTweening(const Object& object) {
    return std::ranges::any_of(Animator::instance().motions(), [&](const auto& motion) {
        return !motion->ended && motion->owner == &object;
    });
}

} // namespace zoltary
