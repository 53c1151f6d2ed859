/*
 * Shows one frame of the shared art over whatever the sprite itself paints. Frames count from 1
 * here and from 0 in SymbolArt, hence each "frame_ - 1".
 */
#include "platform/symbols/SymbolClip.h"

#include "platform/display/RectMath.h"
#include "platform/symbols/SymbolArt.h"

namespace zoltary {

SymbolClip::SymbolClip(std::string symbolName, std::shared_ptr<const SymbolArt> art)
    : symbolName_(std::move(symbolName)), art_(std::move(art)) {}

int SymbolClip::totalFrames() const {
    return art_->frameCount();
}

// Of 5 frames, 0 leads to 1 and 9 to 5, so nextFrame stays on the last one. The art must have at
// least one frame, or the clamp has no valid range.
void SymbolClip::gotoAndStop(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (std::exchange(frame_, frame) != frame)
        invalidateContent();
}

std::optional<Rect> SymbolClip::contentBounds() const {
    return united(Sprite::contentBounds(), art_->bounds(frame_ - 1));
}

void SymbolClip::paintContent(Canvas& canvas) const {
    Sprite::paintContent(canvas);
    art_->paint(canvas, frame_ - 1);
}

} // namespace zoltary
