#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayNode.h"

namespace zoltary {

/// Shows a picture, always smoothed and snapped to device pixels. It is never the target of a pointer event:
/// a press on its rectangle goes to the parent.
class Bitmap : public DisplayNode {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr);

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    /// Null shows nothing. The scale stays.
    void setBitmapData(std::shared_ptr<BitmapData> data);

protected:
    std::optional<Rect> contentBounds() const override;
    void paintContent(Canvas& canvas) const override;

private:
    std::shared_ptr<BitmapData> data_;
};

} // namespace zoltary
