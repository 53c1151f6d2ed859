#pragma once

#include "platform/tween/Motion.h"

namespace zoltary {

/// Steps all tweens on the clock's frames.
class Animator : public Object {
public:
    static Animator& instance();

    std::shared_ptr<Motion> play(Motion motion);
    /// Brings one motion up to the present moment.
    void step(Motion& motion);
    const std::vector<std::shared_ptr<Motion>>& motions() const { return motions_; }

private:
    Animator();
    void stepAll();
    double now(const Motion& motion) const;
    void takeProperties(const Motion& taker);
    void complete(Motion& motion);

    std::vector<std::shared_ptr<Motion>> motions_;
    double frame_ = 0;
    /// Whose onComplete is running.
    const Motion* completing_ = nullptr;
};

} // namespace zoltary
