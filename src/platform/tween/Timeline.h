#pragma once

#include "platform/tween/Tween.h"

#include <vector>

namespace zoltary {

struct Motion;

/// Tweens that run one after the other. Keep it as a member: it is built stopped, and stops when destroyed.
/// Cancelling the object of the running step stops it too.
class Timeline : public Object {
public:
    Timeline();
    ~Timeline() override;

    Timeline& to(DisplayNode& node, double duration, NodeTween tween);
    Timeline& number(const Object& owner, double duration, double from, double to, Tween::Setter setter,
                     TweenOptions options = {});
    Timeline& onComplete(Handler handler);

    /// Plays from the first step.
    void restart();
    void stop();
    /// Stops, and forgets the steps.
    void clear();
    bool isPlaying() const;

private:
    void play(size_t step);

    std::vector<Motion> steps_;
    TweenHandler onComplete_;
    std::weak_ptr<Motion> running_;
};

} // namespace zoltary
