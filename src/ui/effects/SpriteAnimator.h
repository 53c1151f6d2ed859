#pragma once

#include "platform/symbols/SymbolClip.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

/// Plays a symbol one frame per update, forward and backward in turn. After the last pass it hides the symbol
/// and sends Event::COMPLETE.
class SpriteAnimator : public UIComponent {
public:
    explicit SpriteAnimator(std::shared_ptr<SymbolClip> animation) : animation(std::move(animation)) {}

    /// With a count of 0 or less it never completes.
    void show(int32_t repeatCount);
    void update(const WorldStep& worldStep = {}) override;

    // Those of the symbol.
    double width() const override { return animation->width(); }
    double height() const override { return animation->height(); }
    double rotation() const override { return animation->rotation(); }
    void setWidth(double width) override { animation->setWidth(width); }
    void setHeight(double height) override { animation->setHeight(height); }
    void setRotation(double degrees) override { animation->setRotation(degrees); }

    const std::shared_ptr<SymbolClip> animation;

protected:
    void updateDisplayList() override { addChild(animation)->setVisible(false); }

private:
    /// Steps taken in the present pass.
    int32_t currentFrame_ = 0;
    int32_t repeatCount_ = 0;
    bool isReverse_ = false;
    bool isPlay_ = false;
};

} // namespace zoltary
