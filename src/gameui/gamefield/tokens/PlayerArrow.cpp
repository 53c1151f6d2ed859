/*
 * Moves an arrow step by step toward a token, keeps it inside the ring of fields and turns it to
 * face the token. follow() moves the sprite itself and the nudge moves only the child picture, so
 * the two can run together.
 */
#include "gameui/gamefield/tokens/PlayerArrow.h"

#include "gameui/gamefield/tokens/PlayerView.h"
#include "platform/tween/Tween.h"
#include "ui/components/Chores.h"
#include "ui/display/DimensionalMath.h"

#include <cmath>

namespace zoltary {

namespace {

constexpr double INNER_MIN = 130;
constexpr double INNER_MAX = 610;
constexpr double SHARE_PER_FRAME = 0.25;
/// Nearer than this the arrow is there, so that it does not creep on and have the screen painted for ever.
constexpr double ARRIVED = 0.05;
constexpr double NUDGE_REACH = 7;
constexpr double NUDGE_TIME = 0.5;

// Works on one axis. A token centred at 100 has its edge at 90, so the target is 130, and an arrow
// at 330 goes a quarter of the way, to 280.
double approach(double from, double tokenCentre) {
    const double edge = tokenCentre - PlayerView::SIZE / 2;
    const double target = edge < INNER_MIN ? INNER_MIN : edge > INNER_MAX ? INNER_MAX : tokenCentre;
    return std::abs(target - from) < ARRIVED ? target : std::lerp(from, target, SHARE_PER_FRAME);
}

} // namespace

void PlayerArrow::construct() {
    arrowView_ = addChild(createSymbol("selectPlayerArrow"));
}

void PlayerArrow::follow(Point token) {
    setPosition(approach(x(), token.x), approach(y(), token.y));
    setRotation(DimensionalMath::radiansToDegrees(DimensionalMath::angle(position(), token)));
}

void PlayerArrow::startNudge() {
    Tween::cancel(arrowView_);
    nudgeTo(-NUDGE_REACH);
}

void PlayerArrow::stopNudge() {
    Tween::cancel(arrowView_);
    arrowView_->setX(0);
}

// Each swing starts the opposite one when it ends, so the picture goes to -7, then 7, until the
// tween is cancelled.
void PlayerArrow::nudgeTo(double offset) {
    Tween::to(arrowView_, NUDGE_TIME,
              {.x = offset, .onComplete = {this, [this, offset] { nudgeTo(-offset); }}});
}

} // namespace zoltary
