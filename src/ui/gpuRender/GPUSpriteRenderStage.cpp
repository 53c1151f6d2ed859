/*
 * Owns the shader program and the view transform that its layers share, and draws the layers in
 * the order they were added. The transform is a plain scale and shift from pixels to clip space,
 * set by placing, panning or zooming. On its own the stage clears, draws and presents; with
 * sharedContext set, draw() leaves clearing and presenting to the owner. After a context loss the
 * stage and its layers each need their own resetContext().
 */
#include "ui/gpuRender/GPUSpriteRenderStage.h"

#include "platform/events/Errors.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuSurface.h"
#include "ui/gpuRender/GPUSpriteRenderLayer.h"

namespace zoltary {
namespace {

constexpr uint32_t CLEAR_COLOR = 0xFFFFFF;

// One vec4 is enough for the view, since the stage's matrix has no rotation or skew.
constexpr char VERTEX_PROGRAM[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
uniform vec4 scaleAndShift;
out vec2 texturePosition;
void main() {
    texturePosition = uv;
    gl_Position = vec4(position * scaleAndShift.xy + scaleAndShift.zw, 0.0, 1.0);
})";

constexpr char FRAGMENT_PROGRAM[] = R"(
in vec2 texturePosition;
uniform sampler2D texture0;
out vec4 fragment;
void main() { fragment = texture(texture0, texturePosition); })";

} // namespace

GPUSpriteRenderStage::GPUSpriteRenderStage(GpuSurface& surface, const Rect& rect) : surface_(surface) {
    // Has to come first: setPosition() sizes the back buffer through the context taken here.
    resetContext();
    setPosition(rect);
}

void GPUSpriteRenderStage::resetContext() {
    if (!surface_.context())
        throw Error("The GPU surface has no context");
    context3D_ = surface_.context();
    // A program belongs to the context it was made in, so each new context needs one.
    program_ = context3D_->createProgram(VERTEX_PROGRAM, FRAGMENT_PROGRAM);
}

void GPUSpriteRenderStage::setPosition(const Rect& rect) {
    rect_ = rect;
    surface_.setPosition({rect.x, rect.y});
    configureBackBuffer(rect.width, rect.height);
    // Shows the plain size, centred. zoom_ keeps its value, and the next setZoom() or
    // updatePosition() applies it again.
    modelViewMatrix_ = transformAround({rect.width / 2, rect.height / 2}, 0);
}

void GPUSpriteRenderStage::configureBackBuffer(double width, double height) {
    context3D_->configureBackBuffer({width, height});
}

void GPUSpriteRenderStage::addLayer(std::shared_ptr<GPUSpriteRenderLayer> layer) {
    // The layer reads its program, transform and extent through this link when it draws.
    layer->parent = this;
    layers_.push_back(std::move(layer));
}

void GPUSpriteRenderStage::removeLayer(const std::shared_ptr<GPUSpriteRenderLayer>& layer) {
    // The link is cut only if the layer was in this list, so a layer of another stage keeps its
    // parent.
    if (std::erase(layers_, layer) > 0)
        layer->parent = nullptr;
}

void GPUSpriteRenderStage::draw() {
    if (context3D_->isDisposed())
        return;
    if (!sharedContext)
        clear();
    drawDeferred();
    if (!sharedContext)
        present();
}

void GPUSpriteRenderStage::drawDeferred() {
    for (const auto& layer : layers_)
        layer->draw();
}

void GPUSpriteRenderStage::clear() {
    context3D_->clear(CLEAR_COLOR);
}

void GPUSpriteRenderStage::present() {
    context3D_->present();
}

void GPUSpriteRenderStage::updatePosition(Point position) {
    modelViewMatrix_ = transformAround({position.x / 2, position.y / 2}, zoom_);
}

// Steps add up: 1 raises zoom_ by 10, which widens the span of 2 in transformAround() by 0.1. The
// view is centred again, so an earlier pan is lost.
void GPUSpriteRenderStage::setZoom(double zoomVal) {
    zoom_ += zoomVal * 10;
    updatePosition({rect_.width, rect_.height});
}

// Clip space runs from -1 to 1, hence the span of 2, and its y points up, hence the minus. For 400
// by 300 pixels with centre (200, 150) and no zoom, the pixel (0, 0) moves to (-200, -150) and
// then to (-1, 1), the top left.
Matrix GPUSpriteRenderStage::transformAround(Point centre, double zoom) const {
    const double span = 2 + zoom * 0.01;
    return Matrix().translated(-centre.x, -centre.y).scaled(span / rect_.width, -span / rect_.height);
}

Uniform GPUSpriteRenderStage::transformUniform() const {
    const Matrix& matrix = modelViewMatrix_;
    return {"scaleAndShift",
            {static_cast<float>(matrix.a), static_cast<float>(matrix.d), static_cast<float>(matrix.tx),
             static_cast<float>(matrix.ty)}};
}

// Undoes the clip space step: at 400 by 300, (-1, 1) becomes (0, 0) and (1, -1) becomes (400,
// 300). Zoom and pan stay in the result.
Rect GPUSpriteRenderStage::toBackBuffer(const Rect& area) const {
    return modelViewMatrix_.translated(1, -1).scaled(rect_.width / 2, -rect_.height / 2).mapRect(area);
}

} // namespace zoltary
