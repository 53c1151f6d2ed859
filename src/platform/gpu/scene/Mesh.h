#pragma once

#include "platform/gpu/DrawCall.h"
#include "platform/gpu/scene/Object3D.h"

namespace zoltary {

/// Single-sided triangles, counter-clockwise when seen from outside.
struct MeshGeometry {
    /// Its texture holds six tiles in two rows: the faces -y, +y, +z above -x, -z, +x.
    static MeshGeometry cube(float side);
    /// Level, and facing up.
    static MeshGeometry plane(float side);

    VertexBuffer positions{3};
    VertexBuffer normals{3};
    VertexBuffer uvs{2};
    IndexBuffer indices;
};

/// How a material takes the shadows that the scene's light casts.
class SoftShadow : public Object {
public:
    int samples = 1;
    /// How far the edge is blurred to either side, in hundredths of the depth map's side.
    double range = 0;
    /// As a share of the map's depth; keeps a surface from shading itself.
    double depthBias = 0;
    /// The share of the light that a full shadow takes away.
    double darkness = 1;
    double alpha = 1;
};

class Material : public Object {
public:
    /// 0xRRGGBB, for a material that has no texture.
    uint32_t color = 0xFFFFFF;
    /// Opaque.
    std::shared_ptr<const BitmapData> texture;
    double alpha = 1;
    /// How much of the light's ambient part, and of its highlight, the material gives back.
    double ambient = 1;
    double specular = 1;
    std::shared_ptr<SoftShadow> shadow;
};

class Mesh : public Object3D {
public:
    Mesh(MeshGeometry geometry, std::shared_ptr<Material> material)
        : geometry(std::move(geometry)), material(std::move(material)) {}

    MeshGeometry geometry;
    std::shared_ptr<Material> material;
    bool castsShadows = false;
};

} // namespace zoltary
