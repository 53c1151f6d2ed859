/*
 * Turns wall-clock readings into one WorldStep per call of updateTime(), scaled by playRate.
 */
#include "core/utils/WorldTimeController.h"

#include "core/utils/DebugText.h"
#include "platform/time/Clock.h"

namespace zoltary {

std::string WorldStep::toString() const {
    return "[WorldStep time=" + toText(time) + " dt=" + toText(dt) + " partOfSecond=" + toText(partOfSecond) +
           "]";
}

WorldTimeController::WorldTimeController() : lastTime(Clock::instance().wallTime()) {}

void WorldTimeController::updateTime() {
    const double now = Clock::instance().wallTime();
    // Only the step is scaled, and lastTime stays in wall time: 20 ms at a playRate of 2 add 40 ms
    // to currentTime and give a partOfSecond of 0.04.
    const double dt = (now - lastTime) * playRate;
    lastTime = now;
    currentTime += dt;
    worldStep = {.actualTime = now, .time = currentTime, .dt = dt, .partOfSecond = dt / 1000};
}

} // namespace zoltary
