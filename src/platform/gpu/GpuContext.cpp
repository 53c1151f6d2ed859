/*
 * Records draw calls into a pass and hands it to the surface, without touching the driver. A frame
 * runs from clear() through draw() to present(). Resources are plain descriptions that carry a
 * link to the context that made them, and check() refuses a call that mixes contexts. Once the
 * surface has disposed of the context, draw() and present() do nothing.
 */
#include "platform/gpu/GpuContext.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/events/Errors.h"
#include "platform/gpu/GpuSurface.h"

#include <algorithm>

namespace zoltary {

double GpuContext::pixelRatio() const {
    return Stage::instance().pixelRatio();
}

std::shared_ptr<const GpuProgram> GpuContext::createProgram(std::string vertexSource,
                                                            std::string fragmentSource) const {
    // The inner braces fill the GpuResource base, whose link check() compares later.
    return std::make_shared<GpuProgram>(
        GpuProgram{{this}, std::move(vertexSource), std::move(fragmentSource)});
}

std::shared_ptr<const GpuTexture> GpuContext::createTexture(const BitmapData& picture) const {
    return std::make_shared<GpuTexture>(GpuTexture{
        {this}, GpuTexture::Kind::Picture, picture.pixelWidth(), picture.pixelHeight(), 0, picture.clone()});
}

std::shared_ptr<const GpuTexture> GpuContext::createColorTarget(int width, int height, int antiAlias) const {
    return std::make_shared<GpuTexture>(
        GpuTexture{{this}, GpuTexture::Kind::ColorTarget, width, height, antiAlias});
}

std::shared_ptr<const GpuTexture> GpuContext::createDepthTarget(int side) const {
    return std::make_shared<GpuTexture>(GpuTexture{{this}, GpuTexture::Kind::DepthTarget, side, side});
}

void GpuContext::clear(uint32_t color) {
    // The ground is opaque whatever the top byte says: 0x336699 becomes 0xFF336699.
    recording_.clearColor = 0xFF000000 | color;
    recording_.calls.clear();
}

void GpuContext::draw(DrawCall call) {
    if (disposed_)
        return;
    // Checked before it is stored, so a call that throws leaves the recording as it was.
    check(call);
    recording_.calls.push_back(std::move(call));
}

void GpuContext::present() {
    // The recording is kept: without a clear() in between, later calls are added to those already
    // shown.
    if (!disposed_)
        surface_.show(backBufferSize_, recording_);
}

void GpuContext::check(const DrawCall& call) const {
    const auto requireOwn = [this](const GpuResource* resource) {
        // A link whose context was destroyed reads as null, so its resource is refused too, as is
        // a missing program or texture.
        if (!resource || resource->context != this)
            throw Error("A draw call uses a program or texture that is not of its GPU context");
    };
    requireOwn(call.program.get());
    for (const TextureBinding& binding : call.textures) {
        requireOwn(binding.texture.get());
        // A target's content is a pass of its own, whose calls may sample further targets, so the
        // check recurses.
        if (binding.content)
            for (const DrawCall& inner : binding.content->calls)
                check(inner);
    }

    // The highest index decides: index 5 needs 6 vertices, which at 3 floats each is 18 values.
    // Adding in size_t keeps the largest 32-bit index from wrapping to 0, and max() must not be
    // given an empty range.
    const size_t vertices = call.indices.empty() ? 0 : size_t{1} + std::ranges::max(call.indices);
    for (const VertexBuffer& stream : call.streams)
        if (stream.values.size() < vertices * stream.floatsPerVertex)
            throw Error("A draw call uses more vertices than it has");
}

} // namespace zoltary
