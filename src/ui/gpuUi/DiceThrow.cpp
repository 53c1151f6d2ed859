/*
 * Describes two throws as tables of poses and turns each into a timeline of linear moves between
 * neighbouring poses. The throw moves and turns the container, while turnFaceUp() turns the cube
 * inside it, so the path is the same for any value.
 */
#include "ui/gpuUi/DiceThrow.h"

#include "platform/tween/Timeline.h"

#include <cmath>

namespace zoltary {
namespace {

constexpr Vector3 ROTATION_MAPS[] = {{180, 0, 0},    {0, 180, 0}, {270, 0, 0},
                                     {180, 180, 90}, {90, 0, 0},  {270, 360, 90}};

// The seconds are left at 0, since applyTo() does not read them.
DiePose between(const DiePose& from, const DiePose& to, double share) {
    const auto mix = [&](double DiePose::*value) { return std::lerp(from.*value, to.*value, share); };
    return {0, mix(&DiePose::z), mix(&DiePose::y), mix(&DiePose::rotationY), mix(&DiePose::rotationX)};
}

} // namespace

// The steps take 1.55 seconds in all, as do those of SECOND, and both have the same z at each
// step, so the dice travel side by side.
const DiceThrow DiceThrow::FIRST{{{
    {0, -1200, 200, 0, -270},
    {0.2, -1000, 0, 0, -270},
    {0.3, -800, 150, 5, -180},
    {0.3, -600, 0, 7, -90},
    {0.25, -350, 50, 10, 0},
    {0.25, -100, 0, 13, 0},
    {0.25, 0, 0, 17, 0},
}}};

const DiceThrow DiceThrow::SECOND{{{
    {0, -1200, 200, 0, 0},
    {0.2, -1000, 0, 60, 0},
    {0.3, -800, 70, 120, 0},
    {0.3, -600, 0, 170, 0},
    {0.25, -350, 20, 210, 0},
    {0.25, -100, 0, 240, 0},
    {0.25, 0, 0, 255, 0},
}}};

void DiePose::applyTo(Object3D& container) const {
    // x stays as it is, which keeps the two dice apart.
    container.position = {container.position.x, y, z};
    container.rotation = {rotationX, rotationY, 0};
}

void DiceThrow::prepare(Timeline& timeline, Object3D& container) const {
    poses.front().applyTo(container);
    timeline.clear();
    for (size_t step = 1; step < poses.size(); ++step) {
        // The poses are copied, but the container is held by reference and has to outlive the
        // timeline's steps. Halfway through the first step of FIRST, z is -1100 and y is 100.
        const auto move = [&container, from = poses[step - 1], to = poses[step]](double share) {
            between(from, to, share).applyTo(container);
        };
        timeline.number(container, poses[step].seconds, 0, 1, move, {.ease = Ease::Linear});
    }
}

void turnFaceUp(Object3D& cube, int value) {
    // The signed size lets a negative value fail the test without conversion.
    if (value >= 1 && value <= std::ssize(ROTATION_MAPS))
        cube.rotation = ROTATION_MAPS[value - 1];
}

} // namespace zoltary
