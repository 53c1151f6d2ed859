#pragma once

#include "platform/events/Link.h"

#include <string>

namespace zoltary {

class BitmapData;
class GpuContext;

/// Made by a GpuContext and of use to that context only: after a loss it has to be made again.
struct GpuResource {
    Link<const GpuContext> context;
};

/// GLSL as OpenGL ES 3 and OpenGL 3.3 share it, without the version line. Attribute locations are the
/// positions of a draw call's streams; its samplers are called texture0, texture1 and so on.
struct GpuProgram : GpuResource {
    std::string vertexSource;
    std::string fragmentSource;
};

/// Sampled smoothly, without mipmaps, and clamped at its edges. Colours are premultiplied.
struct GpuTexture : GpuResource {
    enum class Kind { Picture, ColorTarget, DepthTarget };

    Kind kind = Kind::Picture;
    /// In pixels.
    int width = 0;
    int height = 0;
    /// Samples per pixel that a colour target asks for; the driver may have fewer. With any, it has depth
    /// too.
    int antiAlias = 0;
    /// A picture's top row is at v = 0; a target's at v = 1.
    std::shared_ptr<const BitmapData> picture;
};

} // namespace zoltary
