#pragma once

#include "platform/display/Geometry.h"
#include "platform/gpu/GpuResources.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zoltary {

struct GpuPass;

struct VertexBuffer {
    int floatsPerVertex = 0;
    std::vector<float> values;

    bool operator==(const VertexBuffer&) const = default;
};

using IndexBuffer = std::vector<uint32_t>;

/// A float, a vec3, a vec4 or a column-major mat4, by the number of its values.
struct Uniform {
    std::string name;
    std::vector<float> values;

    bool operator==(const Uniform&) const = default;
};

struct TextureBinding {
    std::shared_ptr<const GpuTexture> texture;
    /// For a target: what is drawn into it before it is sampled.
    std::shared_ptr<const GpuPass> content;

    bool operator==(const TextureBinding& other) const;
};

/// Triangles with all the state they are drawn in, so that two equal calls give equal pixels and no call
/// leaves anything bound for the next. The output is blended as premultiplied colour.
struct DrawCall {
    std::shared_ptr<const GpuProgram> program;
    std::vector<VertexBuffer> streams;
    IndexBuffer indices;
    std::vector<TextureBinding> textures;
    std::vector<Uniform> uniforms;
    /// Tests and writes depth, and drops the triangles seen clockwise. Needs a target with depth.
    bool solid = false;
    /// The part of the back buffer that the triangles cover, in screen pixels; absent for all of it. It is
    /// all that is drawn again when the call changes.
    std::optional<Rect> extent;

    bool operator==(const DrawCall&) const = default;
};

/// All that is drawn into the back buffer or a target, from its clearing on.
struct GpuPass {
    /// 0xAARRGGBB, premultiplied.
    uint32_t clearColor = 0;
    std::vector<DrawCall> calls;

    /// Where this pass may look different from another; empty when they are equal.
    Rect difference(const GpuPass& other, const Rect& whole) const;

    bool operator==(const GpuPass&) const = default;
};

} // namespace zoltary
