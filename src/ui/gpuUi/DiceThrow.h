#pragma once

#include "platform/gpu/scene/Object3D.h"

#include <array>

namespace zoltary {

class Timeline;

/// Where a die's container is at the end of a step, and how long the step takes. Angles are degrees.
struct DiePose {
    double seconds;
    double z;
    double y;
    double rotationY;
    double rotationX;

    void applyTo(Object3D& container) const;
};

/// The pose that a die is thrown from, and six steps to where it comes to rest.
struct DiceThrow {
    /// Tumbles forward.
    static const DiceThrow FIRST;
    /// Spins on its base.
    static const DiceThrow SECOND;

    /// Puts the container at the start and the steps into the timeline, in place of what that held.
    void prepare(Timeline& timeline, Object3D& container) const;

    std::array<DiePose, 7> poses;
};

/// Turns a cube so that the value is up. Any value but 1 to 6 leaves it as it is.
void turnFaceUp(Object3D& cube, int value);

} // namespace zoltary
