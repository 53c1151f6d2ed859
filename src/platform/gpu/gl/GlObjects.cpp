/*
 * Turns descriptions of textures and programs into driver objects, made at first use and cached
 * until dropUnused() finds their descriptions gone. Drawing into a target goes between
 * beginDrawing() and endDrawing(), which resolves antialiased pixels into the texture that is
 * sampled. All of it, destruction included, needs the OpenGL context to be current.
 */
#include "platform/gpu/gl/GlObjects.h"

#include "platform/display/BitmapData.h"
#include "platform/events/Errors.h"

#include <QOpenGLContext>

#include <algorithm>

namespace zoltary {

// At least one pixel each way, since a framebuffer attachment of size zero is incomplete. The
// upload below keeps the described size, so an empty picture copies nothing.
GlTexture::GlTexture(QOpenGLExtraFunctions& gl, const GpuTexture& description)
    : gl_(gl), width_(std::max(1, description.width)), height_(std::max(1, description.height)) {
    switch (description.kind) {
    case GpuTexture::Kind::Picture:
        allocate(GL_RGBA8, GL_LINEAR);
        // In memory a pixel's bytes are blue, green, red, alpha: an order that OpenGL ES cannot upload.
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
        // Opaque blue lies in memory as 255, 0, 0, 255 and is stored as red; with red and blue
        // exchanged on reading, the shader gets 0, 0, 255, 255.
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
        gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, description.width, description.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, description.picture->pixels().data());
        break;
    case GpuTexture::Kind::DepthTarget:
        // OpenGL ES 3 cannot filter a depth texture linearly unless comparison is on.
        allocate(GL_DEPTH_COMPONENT16, GL_NEAREST);
        addFramebuffer();
        gl_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        break;
    case GpuTexture::Kind::ColorTarget:
        allocate(GL_RGBA8, GL_LINEAR);
        addFramebuffer();
        gl_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        if (description.antiAlias > 0) {
            GLint mostSamples = 0;
            gl_.glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
            // A request for 16 samples on a driver that allows 4 gets 4.
            const int samples = std::min(description.antiAlias, mostSamples);
            // From here the new framebuffer is bound and last in the list, so it is the one drawn
            // into. Its colour and depth need the same number of samples to be complete.
            addFramebuffer();
            attachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
            attachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
        }
        break;
    }
}

GlTexture::~GlTexture() {
    // The lists may be empty, as for a picture; deleting zero names does nothing.
    gl_.glDeleteFramebuffers(static_cast<GLsizei>(framebuffers_.size()), framebuffers_.data());
    gl_.glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers_.size()), renderbuffers_.data());
    gl_.glDeleteTextures(1, &texture_);
}

void GlTexture::allocate(GLenum format, GLint filter) {
    // The driver wants a pixel format and type that fit the internal format, even with no data to
    // upload.
    const bool depth = format == GL_DEPTH_COMPONENT16;
    gl_.glGenTextures(1, &texture_);
    gl_.glBindTexture(GL_TEXTURE_2D, texture_);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0,
                     depth ? GL_DEPTH_COMPONENT : GL_RGBA, depth ? GL_UNSIGNED_SHORT : GL_UNSIGNED_BYTE,
                     nullptr);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and not sample properly.
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::addFramebuffer() {
    // Stays bound afterwards, which the attachment calls that follow rely on.
    gl_.glGenFramebuffers(1, &framebuffers_.emplace_back());
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_.back());
}

void GlTexture::attachRenderbuffer(GLenum attachment, GLenum format, int samples) {
    gl_.glGenRenderbuffers(1, &renderbuffers_.emplace_back());
    gl_.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_.back());
    gl_.glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
    gl_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffers_.back());
}

void GlTexture::beginDrawing() {
    // The last framebuffer is the multisampled one if there is one, else the texture's own. A
    // picture has none, so this is for targets only.
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_.back());
    gl_.glViewport(0, 0, width_, height_);
}

void GlTexture::endDrawing() {
    // With a single framebuffer the drawing went straight into the texture.
    if (framebuffers_.size() == 1)
        return;
    // Only the draw side is rebound: beginDrawing() bound both sides, so the multisampled
    // framebuffer is still the one read from. It must not be rebound in between.
    gl_.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers_.front());
    // Averages the samples into the texture. Source and destination match in size, as a
    // multisampled blit requires in OpenGL ES; depth is not carried over.
    gl_.glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

GlTexture& GlObjects::texture(const std::shared_ptr<const GpuTexture>& resource) {
    // Creates an empty slot for a new resource, which the next lines fill.
    auto& texture = textures_[resource];
    if (!texture)
        texture = std::make_unique<GlTexture>(gl_, *resource);
    return *texture;
}

QOpenGLShaderProgram& GlObjects::program(const std::shared_ptr<const GpuProgram>& resource) {
    if (const auto found = programs_.find(resource); found != programs_.end())
        return *found->second;

    // The version line has to come first in a shader, so it is put before the source. OpenGL ES
    // also has no default float precision in fragment shaders.
    const std::string version = QOpenGLContext::currentContext()->isOpenGLES()
                                    ? "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
                                    : "#version 330 core\n";
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex,
                                          (version + resource->vertexSource).c_str()) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment,
                                          (version + resource->fragmentSource).c_str()) ||
        !program->link())
        throw Error("A GPU program was rejected: " + program->log().toStdString());
    // Stored only once linked, so a rejected program is compiled again, and throws again, at its
    // next use. The reference stays good until the entry is dropped.
    return *(programs_[resource] = std::move(program));
}

void GlObjects::dropUnused() {
    // The keys do not keep their resources alive; an expired one means that nobody can ask for the
    // entry again.
    const auto unused = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(textures_, unused);
    std::erase_if(programs_, unused);
}

} // namespace zoltary
