#pragma once

#include "platform/gpu/gl/GpuOutput.h"

#include <QRegion>

namespace zoltary {

/// Lays the stage's picture over the GPU's. All in device pixels.
class Compositor {
public:
    /// Brings both pictures up to date, and gives what changed in either.
    QRegion refresh();
    /// As of the last refresh().
    void paint(QPainter& painter, const QRect& area) const;
    QSize size() const { return gpu_.image().size(); }

private:
    GpuOutput gpu_;
    const QImage* stage_ = nullptr;
};

} // namespace zoltary
