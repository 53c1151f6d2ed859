/*
 * Shows a BitmapData and repaints when that reports a change. The listener moves along with the
 * picture, so one that has been replaced no longer causes repaints.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/render/Canvas.h"
#include "platform/display/render/Raster.h"

namespace zoltary {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data) {
    setBitmapData(std::move(data));
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    // Setting the same picture again neither touches the listener nor repaints.
    if (data == data_)
        return;
    const Handler repaint(this, &Bitmap::invalidateContent);
    if (data_)
        data_->removeEventListener(Event::CHANGE, repaint);
    data_ = std::move(data);
    if (data_)
        data_->addEventListener(Event::CHANGE, repaint);
    invalidateContent();
}

std::optional<Rect> Bitmap::contentBounds() const {
    return data_ ? std::optional(data_->rect()) : std::nullopt;
}

void Bitmap::paintContent(Canvas& canvas) const {
    if (data_)
        canvas.drawPicture(data_->rect(), data_->raster());
}

} // namespace zoltary
