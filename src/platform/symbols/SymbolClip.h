#pragma once

#include "platform/display/Sprite.h"

namespace zoltary {

class SymbolArt;

/// An instance of a picture symbol, sharp at any scale. Its frames are numbered from 1, and it stays on the
/// frame it was sent to. Its whole rectangle takes presses.
class SymbolClip : public Sprite {
public:
    SymbolClip(std::string symbolName, std::shared_ptr<const SymbolArt> art);

    const std::string& symbolName() const { return symbolName_; }
    int totalFrames() const;
    int currentFrame() const { return frame_; }
    /// A number out of range means the nearest frame.
    void gotoAndStop(int frame);
    void nextFrame() { gotoAndStop(frame_ + 1); }

protected:
    std::optional<Rect> contentBounds() const override;
    bool contentContains(Point point) const override { return DisplayNode::contentContains(point); }
    void paintContent(Canvas& canvas) const override;

private:
    std::string symbolName_;
    std::shared_ptr<const SymbolArt> art_;
    int frame_ = 1;
};

} // namespace zoltary
