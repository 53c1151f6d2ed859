/*
 * Computes how far filters spread and applies them in place to premultiplied pixels. std::visit
 * picks the reachOf or apply overload for the kind of filter; a glow is handled as a shadow
 * without distance, and a colour transform as a colour matrix. The image must already have the
 * margins that filterReach gives, because whatever would fall outside it is lost.
 */
#include "platform/display/render/ImageFilters.h"

#include "platform/display/render/BoxBlur.h"
#include "platform/display/render/Pixels.h"

#include <algorithm>
#include <span>

namespace zoltary {
namespace {

constexpr int ALPHA_SHIFT = 24;

std::span<QRgb> pixelsOf(QImage& image) {
    // One span can cover the whole image because rows of 32-bit pixels have no padding. The
    // non-const bits() detaches a shared image, so writing here leaves its copies alone.
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(image.width()) * image.height()};
}

std::vector<float> channelOf(QImage& image, int shift) {
    const auto pixels = pixelsOf(image);
    std::vector<float> channel(pixels.size());
    std::ranges::transform(pixels, channel.begin(), [=](QRgb pixel) { return float(pixel >> shift & 0xFF); });
    return channel;
}

/// All four channels times `factor` / 255.
QRgb faded(QRgb pixel, uint32_t factor) {
    // Works on two channels at once, each in a 16-bit lane that 255 * 255 plus the rounding cannot
    // overflow. For 200 and a factor of 128, 25600 + 128 = 25728, adding 25728 >> 8 = 100 gives
    // 25828, and the last shift leaves 100. A factor of 255 changes nothing.
    const auto pair = [=](uint32_t channels) {
        const uint32_t product = channels * factor + 0x800080;
        return (product + (product >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
    };
    return pair(pixel & 0xFF00FF) | pair(pixel >> 8 & 0xFF00FF) << 8;
}

DropShadowFilter asShadow(const GlowFilter& glow) {
    return {0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality};
}

QPoint offsetOf(const DropShadowFilter& shadow, double scale) {
    const Point offset = Matrix().rotated(shadow.angle).map({shadow.distance * scale, 0});
    // Whole pixels let the shadow be a plain shift of the alpha values, and reachOf counts on the
    // same rounding.
    return {nearestPixel(offset.x), nearestPixel(offset.y)};
}

QMargins reachOf(const BlurFilter& blur, double scale) {
    return BoxBlur(blur, scale).reach();
}

QMargins reachOf(const DropShadowFilter& shadow, double scale) {
    const QPoint offset = offsetOf(shadow, scale);
    // The shift widens only the sides it points to: an offset of (3, -2) adds 3 on the right and 2
    // at the top.
    return reachOf(BlurFilter{shadow.blurX, shadow.blurY, shadow.quality}, scale) +
           QMargins(std::max(0, -offset.x()), std::max(0, -offset.y()), std::max(0, offset.x()),
                    std::max(0, offset.y()));
}

QMargins reachOf(const GlowFilter& glow, double scale) {
    return reachOf(asShadow(glow), scale);
}

QMargins reachOf(const ColorMatrixFilter&, double) {
    return {};
}

void apply(QImage& image, const BlurFilter& blur, double scale) {
    const auto pixels = pixelsOf(image);
    // Blurs the channels one by one, alpha last. As the colours are premultiplied, clear pixels
    // add no colour of their own to the edges.
    for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8) {
        std::vector<float> channel = channelOf(image, shift);
        BoxBlur(blur, scale).run(channel, image.size());
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (pixels[i] & ~(0xFFu << shift)) | static_cast<QRgb>(channel[i] + 0.5f) << shift;
    }
}

void apply(QImage& image, const DropShadowFilter& shadow, double scale) {
    // A copy of the alpha, taken before any pixel is written, so the shadow does not feed on
    // itself.
    std::vector<float> cover = channelOf(image, ALPHA_SHIFT);
    BoxBlur({shadow.blurX, shadow.blurY, shadow.quality}, scale).run(cover, image.size());

    const QPoint offset = offsetOf(shadow, scale);
    // Keeps just the pixels whose source, one offset back, is also inside the image. With an
    // offset of 3 to the right, painting starts in column 3 and reads from column 0. An offset
    // beyond the image leaves nothing to do.
    const QRect area = image.rect() & image.rect().translated(offset);
    const QRgb color = qPremultiply(toColor(shadow.color, shadow.alpha).rgba());
    const auto strength = static_cast<float>(std::max(0.0, shadow.strength));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* pixel = reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left();
        const float* source = &cover[(y - offset.y()) * image.width() + area.left() - offset.x()];
        for (const QRgb* end = pixel + area.width(); pixel < end; ++pixel, ++source) {
            const auto density = static_cast<int>(std::min(255.0f, *source * strength));
            // The shadow goes underneath, weakened by the alpha already there. Over an alpha of
            // 128 a full shadow adds 127, so the sum stays within 255 and no channel carries into
            // the next.
            if (density > 0)
                *pixel += faded(faded(color, density), 255 - qAlpha(*pixel));
        }
    }
}

void apply(QImage& image, const GlowFilter& glow, double scale) {
    apply(image, asShadow(glow), scale);
}

void apply(QImage& image, const ColorMatrixFilter& filter, double) {
    for (QRgb& pixel : pixelsOf(image)) {
        // A fully clear pixel stays clear, even where the matrix adds a constant.
        if (!pixel)
            continue;
        // The weights apply to plain colours, so the premultiplying is undone first and done again
        // after clamping.
        const QRgb plain = qUnpremultiply(pixel);
        const auto channel = [&](int row) {
            // A row is four weights, for red, green, blue and alpha, and a constant on the scale
            // of 0 to 255.
            const double* weight = &filter.matrix[5 * row];
            const double value = weight[0] * qRed(plain) + weight[1] * qGreen(plain) +
                                 weight[2] * qBlue(plain) + weight[3] * qAlpha(plain) + weight[4];
            return static_cast<int>(std::clamp(value + 0.5, 0.0, 255.0));
        };
        pixel = qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
    }
}

} // namespace

QMargins filterReach(const Filters& filters, double scale) {
    QMargins reach;
    // The margins add up because a filter works on what the one before it has already spread.
    for (const Filter& filter : filters)
        reach += std::visit([=](const auto& kind) { return reachOf(kind, scale); }, filter);
    return reach;
}

void applyFilter(QImage& image, const Filter& filter, double scale) {
    std::visit([&](const auto& kind) { apply(image, kind, scale); }, filter);
}

void applyColorTransform(QImage& image, const ColorTransform& transform) {
    const auto& [red, green, blue, alpha, plusRed, plusGreen, plusBlue] = transform;
    // The alpha row has a factor but no constant. The scale of 1 is ignored by this overload.
    apply(image, ColorMatrixFilter{{red, 0, 0,    0, plusRed,  0, green, 0, 0,     plusGreen,
                                    0,   0, blue, 0, plusBlue, 0, 0,     0, alpha, 0}},
          1);
}

} // namespace zoltary
