#pragma once

#include "core/utils/WorldStep.h"
#include "platform/events/Object.h"

namespace zoltary {

/// The frame clock. Nothing clamps a step: the first one spans the whole start-up.
class WorldTimeController : public Object {
public:
    WorldTimeController();

    void updateTime();
    void correctTime(double time) { currentTime = lastTime = time; }

    double currentTime = 0;
    double playRate = 1;
    double lastTime;
    WorldStep worldStep;
};

} // namespace zoltary
