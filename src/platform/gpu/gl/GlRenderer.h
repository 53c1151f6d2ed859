#pragma once

#include "platform/gpu/gl/GlObjects.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace zoltary {

/// Has OpenGL draw recorded passes, away from any window, and reads the pixels back.
class GlRenderer {
public:
    /// Throws Error where there is neither OpenGL 3.3 nor OpenGL ES 3.
    GlRenderer();
    ~GlRenderer();

    /// The `area` of a back buffer of that size, both in its pixels. Null when the driver has lost the
    /// context.
    QImage render(const GpuPass& pass, QSize size, const QRect& area);

private:
    void prepareTextures(const GpuPass& pass);
    void run(const GpuPass& pass);
    void draw(const DrawCall& call);
    void bindStreams(const std::vector<VertexBuffer>& streams);

    QOffscreenSurface surface_;
    QOpenGLContext context_;
    QOpenGLExtraFunctions* gl_ = nullptr;
    std::optional<GlObjects> objects_;
    std::shared_ptr<const GpuTexture> backBuffer_;
    std::vector<GLuint> vertexBuffers_;
};

} // namespace zoltary
