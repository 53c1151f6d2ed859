#pragma once

#include "core/utils/WorldStep.h"

namespace zoltary {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    /// Once per display frame. The step is overwritten by the next frame.
    virtual void update(const WorldStep& worldStep = {}) = 0;
};

class IDestructable {
public:
    virtual ~IDestructable() = default;

    virtual void destroy() = 0;
};

} // namespace zoltary
