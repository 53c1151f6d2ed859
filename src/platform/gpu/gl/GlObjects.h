#pragma once

#include "platform/gpu/DrawCall.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

#include <map>

namespace zoltary {

/// The driver's side of a texture. The driver's context has to be current when it is made and destroyed.
class GlTexture {
public:
    GlTexture(QOpenGLExtraFunctions& gl, const GpuTexture& description);
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();

    GLuint name() const { return texture_; }
    /// For a target: makes it what is drawn into, and afterwards makes what was drawn ready to be sampled.
    void beginDrawing();
    void endDrawing();

    /// The pass that a target holds at present.
    std::shared_ptr<const GpuPass> content;

private:
    void allocate(GLenum format, GLint filter);
    void addFramebuffer();
    void attachRenderbuffer(GLenum attachment, GLenum format, int samples);

    QOpenGLExtraFunctions& gl_;
    int width_;
    int height_;
    GLuint texture_ = 0;
    /// The texture's own, followed by the multisampled one if there is any.
    std::vector<GLuint> framebuffers_;
    std::vector<GLuint> renderbuffers_;
};

/// The driver's objects for a context's resources: made on first use, kept while the resource lives.
class GlObjects {
public:
    explicit GlObjects(QOpenGLExtraFunctions& gl) : gl_(gl) {}

    GlTexture& texture(const std::shared_ptr<const GpuTexture>& resource);
    /// Throws Error with the compiler's words for a program that it rejects.
    QOpenGLShaderProgram& program(const std::shared_ptr<const GpuProgram>& resource);
    void dropUnused();

private:
    template <class Resource, class Counterpart>
    using Cache = std::map<std::weak_ptr<const Resource>, std::unique_ptr<Counterpart>, std::owner_less<>>;

    QOpenGLExtraFunctions& gl_;
    Cache<GpuTexture, GlTexture> textures_;
    Cache<GpuProgram, QOpenGLShaderProgram> programs_;
};

} // namespace zoltary
