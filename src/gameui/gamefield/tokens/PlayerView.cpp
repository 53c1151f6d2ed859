/*
 * Draws a player's token with its name tag and animates it between fields. The movements are
 * tweens on the sprite itself, so stop() can cancel them together. stepTo() goes to the field its
 * caller names, while place() and jump() read the player's current field. isMoving_ is set by
 * stepTo() and jump(), and cleared by stop() or by the handler that ending() builds.
 */
#include "gameui/gamefield/tokens/PlayerView.h"

#include "gameui/gamefield/board/GameFieldUIUtils.h"
#include "platform/device/Random.h"
#include "platform/text/Utf.h"
#include "platform/tween/Tween.h"
#include "tenura/player/PlayerData.h"
#include "tenura/soundLib/SoundManager.h"
#include "ui/text/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zoltary {

namespace {

constexpr Rect BODY{-PlayerView::SIZE / 2, -PlayerView::SIZE / 2, PlayerView::SIZE, PlayerView::SIZE};
constexpr double CORNER_RADIUS = 3;
constexpr double BORDER = 3;
constexpr Rect NAME_BOX{-GameFieldUIUtils::sizeW / 2, BODY.y, GameFieldUIUtils::sizeW, BODY.height};
constexpr double NAME_SIZE = 10.5;
constexpr double TAG_HEIGHT = 13;
constexpr GlowFilter OUTLINE{.color = 0x000000, .blurX = 1.35, .strength = 4, .quality = 2};
constexpr GlowFilter NAME_SHADOW{.color = 0x000000, .alpha = 0.5, .blurX = 1.35, .strength = 3};

// Seconds.
constexpr double POP_IN_DELAY = 5;
constexpr double POP_IN_SPREAD = 1.5;
constexpr double POP_IN_TIME = 0.44;
constexpr double STEP_TIME = 0.5;
constexpr double VANISH_TIME = 0.25;
constexpr double REAPPEAR_TIME = 0.45;

constexpr double STEP_SCALE = 1.35;

void playWarp() {
    SoundManager::isntance().play(SoundManager::WARP, 0, 0, /*volume*/ 0.6);
}

} // namespace

PlayerView::PlayerView(PlayerData& data, int index) : data(&data), index(index) {}

void PlayerView::construct() {
    body_ = addChild(make<Sprite>());
    body_->setFilters({OUTLINE});
    name_ = addChild(regularLabel("", NAME_SIZE, 0xFFFFFF, NAME_SHADOW));
    name_->keepIn(NAME_BOX);
    showName(data->getShortName());
    place();
}

void PlayerView::showName(const std::string& name) {
    // The text is set first because the tag takes its width from it: a label 30 wide gives a tag
    // of 31, and a narrow one gives 20.
    name_->setText(name);
    // The name reaches out over the tile's own words, so it brings a ground with it.
    const double tagWidth = std::max(name_->width() + 1, SIZE);
    const Rect tag{-tagWidth / 2, -TAG_HEIGHT / 2, tagWidth, TAG_HEIGHT};
    body_->graphics()
        .clear()
        .fillRoundRect(BODY, CORNER_RADIUS, 0xFFFFFF, {BORDER, data->playerColor})
        .fillRoundRect(tag, CORNER_RADIUS, data->playerColor);
}

// Tokens crowd when they are less than a name box apart across and less than 10 apart down.
bool PlayerView::crowds(const PlayerView& other) const {
    const Point apart = other.position() - position();
    return &other != this && std::abs(apart.x) < NAME_BOX.width && std::abs(apart.y) < SIZE / 2;
}

void PlayerView::setCrowded(bool isCrowded) {
    // The layer calls this on each frame, so the tag is redrawn only when the state changes.
    if (std::exchange(isCrowded_, isCrowded) != isCrowded)
        showName(isCrowded ? utf16Substring(data->playerName, 0, 1) : data->getShortName());
}

Point PlayerView::placeOn(int field) const {
    Point point;
    GameFieldUIUtils::setPositionByIndexForPlayer(index, field, point);
    return point;
}

void PlayerView::place() {
    setPosition(placeOn(data->currentField));
}

// The token waits at scale 0 for at least 5 seconds, and the sound waits with it. isMoving_ is not
// set, so place() may still move the token meanwhile; this tween changes only the scale.
void PlayerView::popIn() {
    setScale(0);
    Tween::to(*this, POP_IN_TIME,
              {.scale = 1,
               .delay = POP_IN_DELAY + POP_IN_SPREAD * randomFraction(),
               .ease = Ease::BounceOut,
               .onStart = {this, [] { playWarp(); }}});
}

// The token swells for a quarter of a second and shrinks for the next, while a third tween carries
// it across in the same half second. Only that one has the ending, so the handler is not run for
// the scale tweens.
void PlayerView::stepTo(int field, Handler onArrived) {
    isMoving_ = true;
    const Point target = placeOn(field);
    Tween::to(*this, STEP_TIME / 2, {.scale = STEP_SCALE});
    Tween::to(*this, STEP_TIME / 2, {.scale = 1, .delay = STEP_TIME / 2});
    Tween::to(*this, STEP_TIME, {.x = target.x, .y = target.y, .onComplete = ending(std::move(onArrived))});
}

void PlayerView::jump(Handler onMoved, Handler onArrived) {
    stop();
    isMoving_ = true;
    playWarp();
    // place() waits until the token has shrunk to nothing, so the change of field is not seen, and
    // it uses the field the player has at that moment.
    const auto reappear = [this, onMoved = TweenHandler(std::move(onMoved)),
                           end = ending(std::move(onArrived))] {
        place();
        onMoved();
        Tween::to(*this, REAPPEAR_TIME, {.scale = 1, .ease = Ease::BounceOut, .onComplete = end});
    };
    Tween::to(*this, VANISH_TIME, {.scale = 0, .onComplete = {this, reappear}});
}

void PlayerView::stop() {
    Tween::cancel(*this);
    setScale(1);
    isMoving_ = false;
}

Handler PlayerView::ending(Handler onArrived) {
    // The flag is cleared first because the handler may begin the next step, which sets it again.
    return {this, [this, onArrived = TweenHandler(std::move(onArrived))] {
                isMoving_ = false;
                onArrived();
            }};
}

} // namespace zoltary
