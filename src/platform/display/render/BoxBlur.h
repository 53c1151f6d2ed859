#pragma once

#include "platform/display/Filters.h"

#include <QMargins>
#include <QSize>

namespace zoltary {

/// A box average whose width need not be a whole number of pixels, so that thin outlines look alike at
/// every scale.
class BoxBlur {
public:
    BoxBlur(const BlurFilter& blur, double scale);

    QMargins reach() const;
    /// Blurs one channel of a picture, given row after row. Beyond its edges there is nothing.
    void run(std::vector<float>& channel, QSize size) const;

private:
    /// In pixels on each side of the middle one.
    double radiusX_;
    double radiusY_;
    int passes_;
};

} // namespace zoltary
