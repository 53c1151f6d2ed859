#pragma once

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/scene/Mesh.h"

#include <QMatrix4x4>

#include <map>

namespace zoltary {

/// Turns a scene into draw calls, and keeps the resources of one context that these need.
class SceneRecorder {
public:
    explicit SceneRecorder(const GpuContext& context) : context_(context) {}

    /// A scene without a light has nothing to be seen.
    GpuPass record(const Object3D& scene, const Camera3D& camera, double aspectRatio);

private:
    struct PlacedMesh {
        const Mesh* mesh;
        QMatrix4x4 toWorld;
    };

    struct ShadowMap {
        TextureBinding depth;
        QMatrix4x4 worldToLight;
    };

    void collect(const Object3D& object, QMatrix4x4 toWorld);
    QMatrix4x4 fitLightAroundCasters() const;
    ShadowMap castShadows();
    DrawCall meshCall(const PlacedMesh& placed, const QMatrix4x4& worldToClip, const std::string& fragment);
    DrawCall litCall(const PlacedMesh& placed, const QMatrix4x4& worldToClip, const ShadowMap& shadows);

    const GpuContext& context_;
    /// By fragment source.
    std::map<std::string, std::shared_ptr<const GpuProgram>> programs_;
    std::map<std::shared_ptr<const BitmapData>, std::shared_ptr<const GpuTexture>> textures_;
    std::shared_ptr<const GpuTexture> depthMap_;

    // Of the scene being recorded.
    std::vector<PlacedMesh> meshes_;
    const DirectionalLight* light_ = nullptr;
    QVector3D eye_;
};

} // namespace zoltary
