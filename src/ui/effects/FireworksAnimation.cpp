/*
 * Draws a random number on each update and now and then adds a burst: a symbol with random place,
 * mirroring and tint, wrapped in a SpriteAnimator. The animator plays it once and is removed on
 * completion, which frees its place under the child limit.
 */
#include "ui/effects/FireworksAnimation.h"

#include "platform/device/Random.h"
#include "ui/components/Chores.h"
#include "ui/effects/SpriteAnimator.h"

#include <array>

namespace zoltary {
namespace {

constexpr double CHANCE_PER_UPDATE = 0.05;
constexpr Rect SKY{0, 100, 760, 330};
constexpr std::array SPRITE_CLASSES{"fire1", "fire2", "fire3"};
constexpr std::array<uint32_t, 15> COLOR_LIST{0xFFFFFF, 0x68FF04, 0xEFE26D, 0xFC4E50, 0xFFFAE7,
                                              0xFFC100, 0xE02222, 0xFFA200, 0x8AAAFD, 0x3473E5,
                                              0xC157B7, 0x9B3C8A, 0xF9DC98, 0xDC9C45, 0xEE9338};

template <class T, size_t SIZE>
T anyOf(const std::array<T, SIZE>& choices) {
    return choices[randomBelow(SIZE)];
}

ColorTransform randomTint() {
    const uint32_t color = anyOf(COLOR_LIST);
    // The factor runs from 1/155 to about 2/155, so a channel of 155 gets a multiplier of 1 to 2,
    // and a full 255 about 1.65 to 3.3.
    const double brightness = (1 + randomFraction()) / 155;
    return {(color >> 16 & 0xFF) * brightness, (color >> 8 & 0xFF) * brightness, (color & 0xFF) * brightness};
}

} // namespace

void FireworksAnimation::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    // At 0.05 a burst starts about once in 20 updates while there is room.
    if (randomFraction() < CHANCE_PER_UPDATE && numChildren() < MAX_SPRITES_NUM)
        launch();
}

void FireworksAnimation::launch() {
    const auto burst = createSymbol(anyOf(SPRITE_CLASSES));
    burst->setPosition(SKY.x + randomFraction() * SKY.width, SKY.y + randomFraction() * SKY.height);
    burst->setScaleX(randomBelow(2) ? -1 : 1);
    burst->setColorTransform(randomTint());

    const auto animator = addComponent(make<SpriteAnimator>(burst));
    animator->addEventListener(Event::COMPLETE, {animator.get(), &DisplayNode::removeFromParent});
    animator->show(1);
}

} // namespace zoltary
