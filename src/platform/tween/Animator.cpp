/*
 * Runs tweens from start to completion. play() adds a motion to the list, and stepAll() steps it
 * on each frame until it is over, then removes it. When a new motion takes over a property of the
 * same owner, the older one loses that track. Motions count in seconds or, with `useFrames`, in
 * frames.
 */
#include "platform/tween/Animator.h"

#include "platform/events/Errors.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace zoltary {
namespace {

constexpr int BEFORE_OTHER_LISTENERS = 1000;
/// Nine frames of 1/18 s do not add up to 0.5 s exactly.
constexpr double ROUNDING = 1e-6;
/// In seconds. After a longer stall a chain goes on from where it is.
constexpr double MOST_CATCH_UP = 0.25;

} // namespace

Animator& Animator::instance() {
    static Animator& animator = *new Animator;
    return animator;
}

Animator::Animator() {
    Clock::instance().addEventListener(Clock::ENTER_FRAME, {this, &Animator::stepAll},
                                       BEFORE_OTHER_LISTENERS);
}

double Animator::now(const Motion& motion) const {
    return motion.options.useFrames ? frame_ : Clock::instance().now() / 1000;
}

std::shared_ptr<Motion> Animator::play(Motion motion) {
    double begin = now(motion);
    // A motion played from another's onComplete begins where that one ended, so chains do not
    // drift by part of a frame. If the first ended at 2.0 and it is now 2.03, the second begins at
    // 2.0; at 3.0 it begins at 2.75.
    if (completing_ && !completing_->options.useFrames && !motion.options.useFrames)
        begin = std::max(begin - MOST_CATCH_UP, completing_->start + completing_->duration);
    motion.start = begin + motion.options.delay;
    // A delayed motion takes its properties only when it starts, so older tweens go on until then.
    if (motion.options.delay <= 0)
        takeProperties(motion);
    return motions_.emplace_back(std::make_shared<Motion>(std::move(motion)));
}

void Animator::stepAll() {
    ++frame_;
    // Works on a copy because callbacks may play new motions, which this loop leaves for the next
    // frame.
    for (const auto& motion : std::vector(motions_))
        runGuarded([&] { step(*motion); });
    std::erase_if(motions_, [](const auto& motion) { return motion->isOver(); });
}

void Animator::step(Motion& motion) {
    const double elapsed = now(motion) - motion.start;
    if (motion.isOver() || elapsed < -ROUNDING)
        return;
    // Holds the owner through the callbacks below.
    const auto owner = motion.owner->keepAlive();
    if (!std::exchange(motion.started, true)) {
        if (motion.options.delay > 0)
            takeProperties(motion);
        motion.options.onStart();
        if (motion.isOver())
            return;
        // Read after onStart(), so values set there become the starting point.
        for (Motion::Track& track : motion.tracks)
            track.from = track.read();
    }

    const bool arrived = elapsed >= motion.duration - ROUNDING;
    // A duration of 0 has always arrived here, so it is never divided by.
    const double way = arrived ? 1 : eased(motion.options.ease, std::max(0.0, elapsed) / motion.duration);
    try {
        // A setter may start a tween that takes a track away.
        for (const Motion::Track& track : std::vector(motion.tracks))
            track.write(arrived ? track.to : track.from + (track.to - track.from) * way);
        motion.options.onUpdate();
    } catch (...) {
        // Marked as over so that a failing setter or callback is not called again on every frame.
        motion.ended = true;
        throw;
    }
    if (arrived && !motion.isOver())
        complete(motion);
}

void Animator::complete(Motion& motion) {
    // Set before the callbacks, so a further step() of this motion returns at once.
    motion.ended = true;
    const Motion* outer = std::exchange(completing_, &motion);
    runGuarded([&] { motion.options.onComplete(); });
    // Guarded apart from onComplete(), and cleared first so that it runs just once.
    if (motion.next)
        runGuarded(std::exchange(motion.next, nullptr));
    completing_ = outer;
}

void Animator::takeProperties(const Motion& taker) {
    const auto isTaken = [&](const Motion::Track& track) {
        return track.property &&
               std::ranges::count(taker.tracks, track.property, &Motion::Track::property) > 0;
    };
    for (const auto& other : motions_) {
        // A motion still waiting out its delay keeps its tracks.
        const bool running = other->started || other->options.delay <= 0;
        if (other.get() == &taker || other->owner.get() != taker.owner.get() || !running)
            continue;
        // A motion that loses its last track ends without onComplete(); one that never had tracks
        // is left alone.
        if (std::erase_if(other->tracks, isTaken) > 0 && other->tracks.empty())
            other->ended = true;
    }
}

} // namespace zoltary
