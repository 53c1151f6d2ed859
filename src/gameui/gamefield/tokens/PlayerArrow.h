#pragma once

#include "platform/display/Sprite.h"

namespace zoltary {

/// Points at a token from inside the ring of fields.
class PlayerArrow : public Sprite {
public:
    /// One frame's share of the way toward the token whose centre is given.
    void follow(Point token);

    /// Back and forth along the pointing direction, until it is stopped.
    void startNudge();
    void stopNudge();

protected:
    void construct() override;

private:
    void nudgeTo(double offset);

    std::shared_ptr<DisplayNode> arrowView_;
};

} // namespace zoltary
