#include "platform/display/render/BoxBlur.h"

#include <algorithm>
#include <cmath>

namespace zoltary {
namespace {

double radiusOf(double blur, double scale) {
    // The second width keeps an outline from vanishing on a small screen.
    const double width = std::max(blur * scale, 1 + (blur - 1) * scale);
    return blur > 0 ? std::clamp((width - 1) / 2, 0.0, 512.0) : 0;
}

/// Blurs `lines` lines of `length` values; `step` leads along a line and `pitch` to the next one.
void blurLines(float* values, int lines, int pitch, int length, int step, double radius, int passes) {
    if (radius <= 0)
        return;
    const int whole = static_cast<int>(radius);
    const auto edge = static_cast<float>(radius - whole);
    const auto share = static_cast<float>(1 / (2 * radius + 1));
    std::vector<float> padded(length + 2 * whole + 2);
    float* source = padded.data() + whole + 1;

    for (float* line = values; lines > 0; --lines, line += pitch) {
        for (int pass = 0; pass < passes; ++pass) {
            for (int i = 0; i < length; ++i)
                source[i] = line[i * step];
            float sum = 0;
            for (int i = 0; i <= whole; ++i)
                sum += source[i];
            for (int i = 0; i < length; ++i) {
                line[i * step] = (sum + edge * (source[i - whole - 1] + source[i + whole + 1])) * share;
                sum += source[i + whole + 1] - source[i - whole];
            }
        }
    }
}

} // namespace

BoxBlur::BoxBlur(const BlurFilter& blur, double scale)
    : radiusX_(radiusOf(blur.blurX, scale)), radiusY_(radiusOf(blur.blurY, scale)),
      passes_(std::clamp(blur.quality, 1, 3)) {}

QMargins BoxBlur::reach() const {
    const int x = static_cast<int>(std::ceil(radiusX_)) * passes_;
    const int y = static_cast<int>(std::ceil(radiusY_)) * passes_;
    return {x, y, x, y};
}

void BoxBlur::run(std::vector<float>& channel, QSize size) const {
    blurLines(channel.data(), size.height(), size.width(), size.width(), 1, radiusX_, passes_);
    blurLines(channel.data(), size.width(), 1, size.height(), size.width(), radiusY_, passes_);
}

} // namespace zoltary
