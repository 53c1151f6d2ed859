#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zoltary {

class BitmapData;
class Canvas;

/// The frames that all instances of a picture symbol share. Each is read when it is first needed.
class SymbolArt {
public:
    /// Each file is an SVG, or with `isBitmap` a PNG.
    SymbolArt(std::vector<std::vector<uint8_t>> files, bool isBitmap);
    ~SymbolArt();

    int frameCount() const;
    /// Frames count from 0 here.
    Rect bounds(int frame) const;
    void paint(Canvas& canvas, int frame) const;
    std::shared_ptr<BitmapData> toBitmap() const;

private:
    class Drawing;
    struct Frame;

    const Frame& loaded(int frame) const;

    mutable std::vector<Frame> frames_;
    bool isBitmap_;
};

} // namespace zoltary
