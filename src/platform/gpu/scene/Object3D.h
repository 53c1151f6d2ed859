#pragma once

#include "platform/events/Object.h"

#include <vector>

namespace zoltary {

/// Space is right-handed, with y up.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vector3&) const = default;
};

/// A place in a 3D scene, with the objects that move along with it.
class Object3D : public Object {
public:
    Vector3 position;
    /// Degrees about the parent's fixed axes: x first, then y, then z.
    Vector3 rotation;
    std::vector<std::shared_ptr<Object3D>> children;
};

/// Lights the scene that holds it, from infinitely far away.
class DirectionalLight : public Object3D {
public:
    Vector3 direction{0, -1, 0};
    double diffuse = 1;
    double ambient = 0;
    /// The side of the depth map that shadows are cast from, in pixels.
    int depthMapSize = 512;
};

struct Camera3D {
    Vector3 position;
    Vector3 target;
    /// From the top of the view to its bottom, in degrees.
    double fieldOfView = 60;
    double nearPlane = 1;
    double farPlane = 1000;
};

} // namespace zoltary
