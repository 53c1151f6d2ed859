#pragma once

#include "platform/display/Bitmap.h"

namespace zoltary {

/// A picture that is stretched to any size. With a grid its corners keep their size, and its edges their
/// thickness. The grid is in units of the picture.
class ScaleBitmap : public Bitmap {
public:
    explicit ScaleBitmap(const std::shared_ptr<BitmapData>& bmpData, bool smoothing = false,
                         std::optional<Rect> scale9Grid = {});

    const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
    /// Throws, and changes nothing, when the grid reaches beyond the picture.
    void setScale9Grid(const std::optional<Rect>& grid);

    /// With a grid, a side below 1 becomes that of the fixed columns or rows.
    void setSize(double width, double height) override;
    void setWidth(double width) override { setSize(width, height()); }
    void setHeight(double height) override { setSize(width(), height); }

    /// Shows another picture at its own size, and drops a grid that does not fit it.
    void setBitmapData(const std::shared_ptr<BitmapData>& bmpData);
    const std::shared_ptr<BitmapData>& getOriginalBitmapData() const { return originalBitmap_; }

private:
    bool fits(const Rect& grid) const;
    void stretch(double width, double height);
    void redraw(double width, double height);

    std::shared_ptr<BitmapData> originalBitmap_;
    std::optional<Rect> scale9Grid_;
    bool smoothing_;
};

} // namespace zoltary
