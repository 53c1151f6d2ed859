#pragma once

#include "platform/display/Matrix.h"
#include "platform/events/EventSource.h"

#include <cstdint>
#include <span>

namespace zoltary {

class DisplayNode;
class Raster;

/// A picture. Sizes and positions are in units; it holds `density` pixels to the unit. Sends Event::CHANGE
/// when it is drawn on.
class BitmapData : public EventSource {
public:
    /// The most pixels a side that decode() accepts.
    static constexpr int MAX_SIDE = 4096;

    /// Transparent. Make one with make<BitmapData>(width, height).
    BitmapData(double width, double height, double density = 2);
    BitmapData(std::unique_ptr<Raster> raster, double density);
    ~BitmapData() override;

    /// Of a PNG or JPEG file. Throws an Error for anything else, and for a picture that is too large. A large
    /// picture is read when first drawn; `source` then names the file in the line about a damaged body.
    static std::shared_ptr<BitmapData> decode(std::span<const uint8_t> file, std::string_view source = {});
    std::vector<uint8_t> encodePng() const;
    /// Cheap: the pixels are shared until one of the two is drawn on.
    std::shared_ptr<BitmapData> clone() const;

    double width() const { return size_.width; }
    double height() const { return size_.height; }
    Rect rect() const { return {0, 0, width(), height()}; }
    double density() const { return density_; }

    /// Replaces the pixels with 0xAARRGGBB.
    void fillRect(const Rect& area, uint32_t argb);
    void clear() { fillRect(rect(), 0); }
    /// Draws the node with its children and filters. `matrix` takes the place of the node's own placement.
    void draw(DisplayNode& node, const Matrix& matrix = {});
    /// Draws a part of another picture over this one, stretched to fill `to`.
    void draw(const BitmapData& source, const Rect& from, const Rect& to, bool smoothing = true);
    /// Replaces pixels, without blending.
    void copyPixels(const BitmapData& source, const Rect& from, Point to);

    /// The smallest rectangle around all that is not fully transparent; empty when nothing is.
    Rect colorBounds() const;
    /// 0xAARRGGBB, not premultiplied; 0 outside the picture.
    uint32_t pixelAt(double x, double y) const;

    int pixelWidth() const;
    int pixelHeight() const;
    /// Premultiplied 0xAARRGGBB words, row after row from the top. Valid until the picture is drawn on.
    std::span<const uint32_t> pixels() const;
    /// For the platform layer.
    const Raster& raster() const { return *raster_; }

private:
    void announceChange();

    Size size_;
    double density_;
    std::unique_ptr<Raster> raster_;
};

} // namespace zoltary
