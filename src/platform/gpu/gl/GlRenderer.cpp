/*
 * Draws a recorded pass into an offscreen back buffer and hands one rectangle of it back as an
 * image. Targets that the pass samples come first: their own passes are drawn depth-first, and
 * skipped where the target still holds the same content. Draw calls then run in order, refilling
 * the buffers that the constructor made. All this relies on the context being current, which
 * render sees to, and on the vertex array and blending staying as the constructor left them.
 */
#include "platform/gpu/gl/GlRenderer.h"

#include "platform/events/Errors.h"

namespace zoltary {
namespace {

constexpr int MAX_STREAMS = 4;

QSurfaceFormat wantedFormat() {
    QSurfaceFormat format;
    // Lets the context's isValid() report a reset of the driver, which render checks before it
    // draws.
    format.setOption(QSurfaceFormat::ResetNotification);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setVersion(3, QOpenGLContext::openGLModuleType() == QOpenGLContext::LibGLES ? 0 : 3);
    return format;
}

template <class T>
void upload(QOpenGLExtraFunctions& gl, GLenum target, const std::vector<T>& values) {
    gl.glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
                    GL_STREAM_DRAW);
}

void setUniform(QOpenGLExtraFunctions& gl, GLint location, const std::vector<float>& values) {
    // The number of values picks the type: 3 make a vec3, 16 a mat4 in column-major order, since
    // nothing is transposed. OpenGL ignores location -1, so a uniform that the program does not
    // use is skipped.
    if (values.size() == 1)
        gl.glUniform1fv(location, 1, values.data());
    else if (values.size() == 3)
        gl.glUniform3fv(location, 1, values.data());
    else if (values.size() == 4)
        gl.glUniform4fv(location, 1, values.data());
    else if (values.size() == 16)
        gl.glUniformMatrix4fv(location, 1, GL_FALSE, values.data());
    else
        throw Error("A uniform cannot have " + std::to_string(values.size()) + " values");
}

} // namespace

GlRenderer::GlRenderer() : vertexBuffers_(MAX_STREAMS) {
    const QSurfaceFormat format = wantedFormat();
    surface_.setFormat(format);
    surface_.create();
    context_.setFormat(format);
    // A driver may create a context of a lower version than was asked for, so success alone is not
    // enough.
    if (!context_.create() || !context_.makeCurrent(&surface_) ||
        context_.format().version() < format.version())
        throw Error("there is no GPU context: OpenGL 3.3 or OpenGL ES 3 is needed");

    gl_ = context_.extraFunctions();
    objects_.emplace(*gl_);

    // These go when the context does.
    GLuint vertexArray = 0;
    GLuint indexBuffer = 0;
    gl_->glGenVertexArrays(1, &vertexArray);
    // The binding of the index buffer belongs to the vertex array, so this is bound first. Both
    // stay bound: draw uploads its indices without binding them again.
    gl_->glBindVertexArray(vertexArray);
    gl_->glGenBuffers(MAX_STREAMS, vertexBuffers_.data());
    gl_->glGenBuffers(1, &indexBuffer);
    gl_->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    gl_->glDisable(GL_DITHER);
    gl_->glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: half-transparent white arrives as 0.5 in
    // all four channels.
    gl_->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlRenderer::~GlRenderer() {
    // Were the web view's context left current, the names deleted here would be those of its objects.
    if (QOpenGLContext* other = QOpenGLContext::currentContext())
        other->doneCurrent();
    context_.makeCurrent(&surface_);
    // Destroying textures needs the context current, so they go here and not with the other
    // members, after doneCurrent.
    objects_.reset();
    context_.doneCurrent();
}

QImage GlRenderer::render(const GpuPass& pass, QSize size, const QRect& area) {
    if (!context_.makeCurrent(&surface_) || !context_.isValid())
        return {};
    if (!backBuffer_ || QSize(backBuffer_->width, backBuffer_->height) != size)
        backBuffer_ = std::make_shared<GpuTexture>(
            GpuTexture{{}, GpuTexture::Kind::ColorTarget, size.width(), size.height()});
    objects_->dropUnused();

    // Left on by the previous call, the scissor would also clip clearing and drawing in the
    // textures' targets.
    gl_->glDisable(GL_SCISSOR_TEST);
    prepareTextures(pass);

    // OpenGL counts rows from the bottom: in a height of 600, an area at y 100 that is 50 high
    // starts at 450.
    const int bottom = size.height() - area.y() - area.height();
    objects_->texture(backBuffer_).beginDrawing();
    gl_->glEnable(GL_SCISSOR_TEST);
    gl_->glScissor(area.x(), bottom, area.width(), area.height());
    run(pass);

    QImage pixels(area.size(), QImage::Format_RGBX8888);
    gl_->glReadPixels(area.x(), bottom, area.width(), area.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels.bits());
    return std::move(pixels).mirrored();
}

void GlRenderer::prepareTextures(const GpuPass& pass) {
    for (const DrawCall& call : pass.calls) {
        for (const TextureBinding& binding : call.textures) {
            GlTexture& texture = objects_->texture(binding.texture);
            if (!binding.content || binding == TextureBinding{binding.texture, texture.content})
                continue;
            // The recursion draws into other targets, so it has to end before beginDrawing. The
            // reference stays good while it adds textures, as the cache is a map that holds them
            // by pointer.
            prepareTextures(*binding.content);
            texture.beginDrawing();
            run(*binding.content);
            texture.endDrawing();
            // Set last, so that a pass that threw on the way is drawn again next time.
            texture.content = binding.content;
        }
    }
}

void GlRenderer::run(const GpuPass& pass) {
    const QColor ground = QColor::fromRgba(pass.clearColor);
    gl_->glClearColor(ground.redF(), ground.greenF(), ground.blueF(), ground.alphaF());
    gl_->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const DrawCall& call : pass.calls)
        draw(call);
}

void GlRenderer::draw(const DrawCall& call) {
    QOpenGLShaderProgram& program = objects_->program(call.program);
    program.bind();
    for (const Uniform& uniform : call.uniforms)
        setUniform(*gl_, program.uniformLocation(uniform.name.c_str()), uniform.values);
    for (GLint unit = 0; const TextureBinding& binding : call.textures) {
        gl_->glActiveTexture(GL_TEXTURE0 + unit);
        gl_->glBindTexture(GL_TEXTURE_2D, objects_->texture(binding.texture).name());
        program.setUniformValue(("texture" + std::to_string(unit)).c_str(), unit);
        ++unit;
    }
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE})
        call.solid ? gl_->glEnable(feature) : gl_->glDisable(feature);

    bindStreams(call.streams);
    upload(*gl_, GL_ELEMENT_ARRAY_BUFFER, call.indices);
    gl_->glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::bindStreams(const std::vector<VertexBuffer>& streams) {
    for (GLuint index = 0; index < MAX_STREAMS; ++index) {
        if (index >= streams.size()) {
            // An attribute left enabled by a call with more streams would go on reading that
            // call's buffer.
            gl_->glDisableVertexAttribArray(index);
            continue;
        }
        gl_->glBindBuffer(GL_ARRAY_BUFFER, vertexBuffers_[index]);
        upload(*gl_, GL_ARRAY_BUFFER, streams[index].values);
        gl_->glVertexAttribPointer(index, streams[index].floatsPerVertex, GL_FLOAT, GL_FALSE, 0, nullptr);
        gl_->glEnableVertexAttribArray(index);
    }
}

} // namespace zoltary
