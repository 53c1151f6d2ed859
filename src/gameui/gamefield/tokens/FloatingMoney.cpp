/*
 * Shows an amount that fades in as it rises, then blurs and fades out as it rises further.
 * construct() starts the first phase, whose end calls melt(), and the end of that takes the sprite
 * off its parent.
 */
#include "gameui/gamefield/tokens/FloatingMoney.h"

#include "platform/tween/Tween.h"
#include "ui/text/Label.h"

#include <algorithm>

namespace zoltary {

namespace {

constexpr double TEXT_SIZE = 20;
constexpr uint32_t GAIN_COLOR = 0x00FF00;
constexpr uint32_t LOSS_COLOR = 0xFF0000;
constexpr GlowFilter OUTLINE{.color = 0x000000, .blurX = 3, .strength = 3.5};

constexpr double START_ABOVE_TOKEN = 10;
constexpr double APPEAR_RISE = 20;
constexpr double MELT_RISE = 15;
constexpr double MELT_BLUR = 55;
constexpr double PHASE_TIME = 1;
/// The screen ends just above the board, so over the top row the amount starts lower.
constexpr double HIGHEST_START = APPEAR_RISE - 9;

} // namespace

void FloatingMoney::construct() {
    const bool isGain = amount_ > 0;
    // A loss brings its own minus sign from to_string(), so only a gain is given a sign here.
    const std::string text = (isGain ? "+" : "") + std::to_string(amount_);
    const auto label = addChild(fixedLabel(text, TEXT_SIZE, isGain ? GAIN_COLOR : LOSS_COLOR, OUTLINE));
    label->setX(-label->width() / 2);

    // A token top at y = 100 starts the text at 90, from where it rises to 70 and then to 55. A
    // top at y = 5 would start it at -5, so 11 is used instead.
    setPosition(tokenTop_.x, std::max(tokenTop_.y - START_ABOVE_TOKEN, HIGHEST_START));
    setAlpha(0);
    Tween::to(*this, PHASE_TIME,
              {.y = y() - APPEAR_RISE,
               .alpha = 1,
               .ease = Ease::StrongOut,
               .onComplete = {this, &FloatingMoney::melt}});
}

void FloatingMoney::melt() {
    Tween::number(*this, PHASE_TIME, 0, MELT_BLUR, [this](double blur) {
        setFilters({BlurFilter{blur, 0}});
    });
    Tween::to(*this, PHASE_TIME,
              {.y = y() - MELT_RISE, .alpha = 0, .onComplete = {this, &FloatingMoney::removeFromParent}});
}

} // namespace zoltary
