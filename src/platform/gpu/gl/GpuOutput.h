#pragma once

#include "platform/gpu/GpuSurface.h"

#include <QImage>

namespace zoltary {

class GlRenderer;

/// The GPU surface's picture, for the window that shows it. While one exists, a context is granted only if
/// OpenGL is there.
class GpuOutput {
public:
    GpuOutput();
    ~GpuOutput();

    /// Brings the picture up to the presented frame and gives what changed. All in device pixels.
    QRect refresh(QSize screen, double pixelRatio);
    /// Opaque, and as large as the screen.
    const QImage& image() const { return image_; }

private:
    void startDriver();

    std::unique_ptr<GlRenderer> renderer_;
    std::shared_ptr<const GpuFrame> shown_;
    QImage image_;
};

} // namespace zoltary
