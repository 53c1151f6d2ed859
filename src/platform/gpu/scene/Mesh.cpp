/*
 * Builds the triangles of a cube and of a level square with one routine, which adds four vertices
 * and six indices for a face. Faces share no vertices, because each has its own normal and its own
 * part of the texture.
 */
#include "platform/gpu/scene/Mesh.h"

#include <QRectF>
#include <QVector3D>

namespace zoltary {
namespace {

struct Face {
    QVector3D normal;
    /// Where the top of its tile points.
    QVector3D up;
};

constexpr int TILE_COLUMNS = 3;
constexpr int TILE_ROWS = 2;
constexpr Face TOP{{0, 1, 0}, {0, 0, -1}};
constexpr Face CUBE_FACES[] = {
    {{0, -1, 0}, {0, 0, 1}}, TOP, {{0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 1, 0}},
};

void append(VertexBuffer& buffer, QVector3D vector) {
    buffer.values.insert(buffer.values.end(), {vector.x(), vector.y(), vector.z()});
}

void addSquare(MeshGeometry& geometry, const Face& face, float side, float distance, const QRectF& tile) {
    // Counted before the new vertices go in: the indices of the cube's second face start at 4.
    const auto first = static_cast<uint32_t>(geometry.positions.values.size() / 3);
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
        geometry.indices.push_back(first + corner);

    // For the top face this gives +x. The corners below run top left, bottom left, bottom right,
    // top right: counter-clockwise from outside, which culling relies on.
    const QVector3D right = QVector3D::crossProduct(face.up, face.normal);
    for (const auto& [u, v] : {std::pair{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}}) {
        append(geometry.positions,
               face.normal * distance + (right * (u - 0.5f) + face.up * (0.5f - v)) * side);
        append(geometry.normals, face.normal);
        geometry.uvs.values.push_back(static_cast<float>(tile.x() + u * tile.width()));
        geometry.uvs.values.push_back(static_cast<float>(tile.y() + v * tile.height()));
    }
}

} // namespace

MeshGeometry MeshGeometry::cube(float side) {
    constexpr QSizeF TILE(1.0 / TILE_COLUMNS, 1.0 / TILE_ROWS);
    MeshGeometry geometry;
    for (int tile = 0; const Face& face : CUBE_FACES) {
        // The position in CUBE_FACES decides the tile: -z is number 4, so row 1, column 1, and its
        // tile starts at (1/3, 1/2).
        const int row = tile / TILE_COLUMNS;
        const int column = tile++ % TILE_COLUMNS;
        addSquare(geometry, face, side, side / 2,
                  {QPointF(column * TILE.width(), row * TILE.height()), TILE});
    }
    return geometry;
}

MeshGeometry MeshGeometry::plane(float side) {
    MeshGeometry geometry;
    addSquare(geometry, TOP, side, 0, {0, 0, 1, 1});
    return geometry;
}

} // namespace zoltary
