/*
 * Flattens a tree of objects into meshes with world matrices, and records one lit draw call for
 * each. Before that it fits a parallel projection around the shadow casters and records a depth
 * pass from the light. That pass travels as the content of the shadow map's binding, so the
 * renderer draws it before the calls that sample it. Programs, textures and the depth map are kept
 * between recordings, while the meshes, light and eye are set anew; the first two are bare
 * pointers into the scene, good only during record.
 */
#include "platform/gpu/scene/SceneRecorder.h"

#include "platform/gpu/scene/Shaders.h"

#include <QColor>

#include <algorithm>

namespace zoltary {
namespace {

/// Room around the casters in the depth map: for the blur, and for a clear rim that all beyond the map reads.
constexpr float MAP_MARGIN = 1.05f;

QVector3D toQt(const Vector3& vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y), static_cast<float>(vector.z)};
}

Uniform uniform(std::string name, double value) {
    return {std::move(name), {static_cast<float>(value)}};
}

Uniform uniform(std::string name, QVector3D vector) {
    return {std::move(name), {vector.x(), vector.y(), vector.z()}};
}

Uniform uniform(std::string name, const QMatrix4x4& matrix) {
    return {std::move(name), {matrix.constData(), matrix.constData() + 16}};
}

QMatrix4x4 viewAlong(QVector3D eye, QVector3D direction) {
    // A view straight up or down is parallel to the usual up vector, which would leave lookAt
    // without a sideways axis. The light's default direction is such a case.
    const bool vertical = qFuzzyIsNull(direction.x()) && qFuzzyIsNull(direction.z());
    QMatrix4x4 view;
    view.lookAt(eye, eye + direction, vertical ? QVector3D(0, 0, -1) : QVector3D(0, 1, 0));
    return view;
}

} // namespace

GpuPass SceneRecorder::record(const Object3D& scene, const Camera3D& camera, double aspectRatio) {
    meshes_.clear();
    light_ = nullptr;
    collect(scene, {});
    if (!light_)
        return {};

    eye_ = toQt(camera.position);
    QMatrix4x4 worldToClip;
    worldToClip.perspective(static_cast<float>(camera.fieldOfView), static_cast<float>(aspectRatio),
                            static_cast<float>(camera.nearPlane), static_cast<float>(camera.farPlane));
    worldToClip *= viewAlong(eye_, toQt(camera.target) - eye_);

    // What shines through is drawn last, over what lies behind it.
    std::ranges::stable_partition(meshes_,
                                  [](const PlacedMesh& placed) { return placed.mesh->material->alpha >= 1; });
    // Needs the meshes and the light that collect found. Where no material takes shadows, no call
    // binds the depth pass, and so it is never drawn.
    const ShadowMap shadows = castShadows();
    GpuPass pass;
    for (const PlacedMesh& placed : meshes_)
        pass.calls.push_back(litCall(placed, worldToClip, shadows));
    return pass;
}

void SceneRecorder::collect(const Object3D& object, QMatrix4x4 toWorld) {
    const QVector3D angles = toQt(object.rotation);
    // Each step multiplies from the right, so the last one acts first on a point: x, y, z, then
    // the move. With 90 degrees about x and z, (0, 1, 0) goes to (0, 0, 1) and stays there; z
    // first would give (-1, 0, 0). The matrix is a copy, so siblings do not affect each other.
    toWorld.translate(toQt(object.position));
    toWorld.rotate(angles.z(), 0, 0, 1);
    toWorld.rotate(angles.y(), 0, 1, 0);
    toWorld.rotate(angles.x(), 1, 0, 0);

    // The last light met wins. Only its direction is used, as a world direction that neither its
    // own rotation nor its parents' turns.
    if (const auto* light = dynamic_cast<const DirectionalLight*>(&object))
        light_ = light;
    // A mesh with alpha 0 is left out of the shadows as well, but its children are still visited.
    if (const auto* mesh = dynamic_cast<const Mesh*>(&object); mesh && mesh->material->alpha > 0)
        meshes_.push_back({mesh, toWorld});
    for (const auto& child : object.children)
        collect(*child, toWorld);
}

QMatrix4x4 SceneRecorder::fitLightAroundCasters() const {
    std::vector<QVector3D> corners;
    QVector3D sum;
    for (const auto& [mesh, toWorld] : meshes_) {
        const std::vector<float>& values = mesh->geometry.positions.values;
        for (size_t i = 0; mesh->castsShadows && i + 2 < values.size(); i += 3)
            sum += corners.emplace_back(toWorld.map(QVector3D(values[i], values[i + 1], values[i + 2])));
    }

    // A sphere hardly changes its size as the casters turn, so the blur stays steady.
    const QVector3D centre = sum / static_cast<float>(std::max<size_t>(corners.size(), 1));
    // Starting at 1 keeps the projection from collapsing when there are no casters. A farthest
    // corner at distance 10 gives 10.5.
    float radius = 1;
    for (const QVector3D& corner : corners)
        radius = std::max(radius, centre.distanceToPoint(corner) * MAP_MARGIN);
    QMatrix4x4 projection;
    projection.ortho(-radius, radius, -radius, radius, -radius, radius);
    // The eye sits in the sphere's centre, with the near plane a radius behind it, so casters on
    // both sides fit.
    return projection * viewAlong(centre, toQt(light_->direction));
}

SceneRecorder::ShadowMap SceneRecorder::castShadows() {
    if (!depthMap_ || depthMap_->width != light_->depthMapSize)
        depthMap_ = context_.createDepthTarget(light_->depthMapSize);

    const QMatrix4x4 worldToLight = fitLightAroundCasters();
    auto pass = std::make_shared<GpuPass>();
    for (const PlacedMesh& placed : meshes_)
        if (placed.mesh->castsShadows)
            pass->calls.push_back(meshCall(placed, worldToLight, shaders::DEPTH_FRAGMENT));
    return {{depthMap_, pass}, worldToLight};
}

DrawCall SceneRecorder::meshCall(const PlacedMesh& placed, const QMatrix4x4& worldToClip,
                                 const std::string& fragment) {
    // The whole source text is the key. A new key starts out null, which is what has the program
    // made below.
    auto& program = programs_[fragment];
    if (!program)
        program = context_.createProgram(shaders::MESH_VERTEX, fragment);
    const MeshGeometry& geometry = placed.mesh->geometry;
    // The depth pass gets normals and uvs too, since it shares MESH_VERTEX with the lit calls.
    return {.program = program,
            .streams = {geometry.positions, geometry.normals, geometry.uvs},
            .indices = geometry.indices,
            .uniforms = {uniform("toWorld", placed.toWorld), uniform("worldToClip", worldToClip)},
            .solid = true};
}

DrawCall SceneRecorder::litCall(const PlacedMesh& placed, const QMatrix4x4& worldToClip,
                                const ShadowMap& shadows) {
    const Material& material = *placed.mesh->material;
    const QColor color(material.color);
    std::vector<Uniform> uniforms{
        uniform("eye", eye_),
        uniform("toLight", -toQt(light_->direction).normalized()),
        uniform("color", QVector3D{color.redF(), color.greenF(), color.blueF()}),
        uniform("alpha", material.alpha),
        uniform("ambient", light_->ambient * material.ambient),
        uniform("diffuse", light_->diffuse),
        uniform("specular", material.specular),
    };

    std::string definitions;
    std::vector<TextureBinding> textures;
    // The number has to match the place in the list, as the renderer names its samplers by that.
    // With a texture and a shadow, SHADOW_MAP is texture1; with a shadow alone it is texture0.
    const auto bind = [&](const std::string& name, TextureBinding binding) {
        definitions += "#define " + name + " texture" + std::to_string(textures.size()) + "\n";
        textures.push_back(std::move(binding));
    };
    if (material.texture) {
        auto& texture = textures_[material.texture];
        if (!texture)
            texture = context_.createTexture(*material.texture);
        bind("TEXTURE", {texture});
    }
    if (const auto& shadow = material.shadow) {
        bind("SHADOW_MAP", shadows.depth);
        // Compiled in as a constant, so each different number of samples makes a program of its
        // own.
        definitions += "#define SHADOW_SAMPLES " + std::to_string(shadow->samples) + "\n";
        // The shader adds the range to map coordinates from 0 to 1: a range of 2 becomes 0.02 of
        // the map's side.
        uniforms.insert(uniforms.end(), {uniform("worldToLight", shadows.worldToLight),
                                         uniform("shadowRange", shadow->range / 100),
                                         uniform("shadowBias", shadow->depthBias),
                                         uniform("shadowStrength", shadow->darkness * shadow->alpha)});
    }

    DrawCall call = meshCall(placed, worldToClip, definitions + shaders::LIT_FRAGMENT);
    call.textures = std::move(textures);
    std::ranges::move(uniforms, std::back_inserter(call.uniforms));
    return call;
}

} // namespace zoltary
