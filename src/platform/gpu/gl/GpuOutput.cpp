/*
 * Keeps a screen-sized picture in step with the frame that the GPU surface presents. A refresh
 * compares that frame with the one shown last, has the renderer redraw only the rectangle that
 * differs, and paints it into the picture. The renderer is made when the surface starts the driver
 * or, failing that, by the first refresh that has something to draw.
 */
#include "platform/gpu/gl/GpuOutput.h"

#include "platform/gpu/gl/GlRenderer.h"

#include <QPainter>

namespace zoltary {
namespace {

/// Where no frame has been presented: the felt of the background, so that start-up does not flash.
constexpr QRgb BARE_GROUND = 0xFF003B4E;

QRectF inDevicePixels(const Rect& rect, double ratio) {
    return {rect.x * ratio, rect.y * ratio, rect.width * ratio, rect.height * ratio};
}

} // namespace

GpuOutput::GpuOutput() {
    GpuSurface::instance().setDriverStart([this] { startDriver(); });
}

GpuOutput::~GpuOutput() {
    // The function set by the constructor captures this object, so it must not outlive it.
    GpuSurface::instance().setDriverStart(nullptr);
}

void GpuOutput::startDriver() {
    // The old context goes before the new one is made; if that throws, there is none.
    renderer_.reset();
    renderer_ = std::make_unique<GlRenderer>();
}

QRect GpuOutput::refresh(QSize screen, double pixelRatio) {
    GpuSurface& surface = GpuSurface::instance();
    const auto frame = surface.frame();
    const auto before = std::exchange(shown_, frame);
    const bool resized = image_.size() != screen;
    if (frame == before && !resized)
        return {};

    const bool afresh = resized || !frame || !before || frame->area != before->area;
    if (resized)
        image_ = QImage(screen, QImage::Format_RGB32);
    if (afresh)
        image_.fill(BARE_GROUND);
    if (!frame)
        return image_.rect();

    const QRect place = inDevicePixels(frame->area, pixelRatio).toRect();
    const Rect whole{0, 0, frame->area.width, frame->area.height};
    const Rect changed = afresh ? whole : frame->pass.difference(before->pass, whole);
    // Rounds outwards, so that pixels touched in part are redrawn: at ratio 1.5, x from 1 to 3
    // becomes 1.5 to 4.5, which takes pixels 1 to 4.
    const QRect area = inDevicePixels(changed, pixelRatio).toAlignedRect() & QRect(QPoint(), place.size());
    if (!area.isEmpty()) {
        // The context is older than the window if it was granted while there was none.
        if (!renderer_)
            startDriver();
        const QImage pixels = renderer_->render(frame->pass, place.size(), area);
        if (pixels.isNull())
            surface.loseContext();
        else
            QPainter(&image_).drawImage(place.topLeft() + area.topLeft(), pixels);
    }
    return afresh ? image_.rect() : area.translated(place.topLeft());
}

} // namespace zoltary
