#pragma once

#include "platform/gpu/DrawCall.h"

namespace zoltary {

class GpuSurface;

/// Draws the picture beneath the display tree. It only records: the window has the driver draw what differs
/// from the frame before, so a frame that repeats the last, or that no window shows, costs next to nothing.
class GpuContext : public Object {
public:
    explicit GpuContext(GpuSurface& surface) : surface_(surface) {}

    /// A lost context ignores what is drawn; the surface announces its successor.
    bool isDisposed() const { return disposed_; }

    /// In screen pixels.
    void configureBackBuffer(Size size) { backBufferSize_ = size; }
    Size backBufferSize() const { return backBufferSize_; }
    /// Pixels of the back buffer to one screen pixel.
    double pixelRatio() const;

    std::shared_ptr<const GpuProgram> createProgram(std::string vertexSource,
                                                    std::string fragmentSource) const;
    /// Of the picture as it is now.
    std::shared_ptr<const GpuTexture> createTexture(const BitmapData& picture) const;
    std::shared_ptr<const GpuTexture> createColorTarget(int width, int height, int antiAlias) const;
    std::shared_ptr<const GpuTexture> createDepthTarget(int side) const;

    /// Begins a frame on a ground of 0xRRGGBB.
    void clear(uint32_t color);
    /// Throws Error for a resource of another context, and for an index beyond a stream's end.
    void draw(DrawCall call);
    void present();

private:
    friend class GpuSurface;

    void check(const DrawCall& call) const;

    GpuSurface& surface_;
    Size backBufferSize_;
    GpuPass recording_;
    bool disposed_ = false;
};

} // namespace zoltary
