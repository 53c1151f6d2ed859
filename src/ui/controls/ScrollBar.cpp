/*
 * Turns a press and the pointer's movement into a position from 0 to 1, and that position into the
 * place of a thumb on a track. onDown() sets pressOffset_, each update follows the pointer while
 * it is set, and a mouse release reported by the stage clears it. In update() the pointer is
 * followed before the base runs, so the thumb moves in the same frame.
 */
#include "ui/controls/ScrollBar.h"

#include "platform/display/Stage.h"
#include "ui/components/Chores.h"
#include "ui/components/ClickEvent.h"
#include "ui/display/ScaleBitmap.h"
#include "ui/effects/OverEffect.h"

#include <algorithm>
#include <utility>

namespace zoltary {
namespace {

constexpr double THUMB_WIDTH = 6;
constexpr double SHORTEST_THUMB = 10;
constexpr double TRACK_WIDTH = 2;

} // namespace

ScrollBar::ScrollBar(std::shared_ptr<Style> style, double size, double position, double pageSize)
    : UIComponent(std::move(style)), size_(size), position_(position), pageSize_(pageSize) {
    setSize(THUMB_WIDTH, size);
}

void ScrollBar::buildStyleSheet() {
    addStyleSheet("background", backgroundPattern_);
    addStyleSheet("slider", sliderPattern_);
}

void ScrollBar::createChildren() {
    requirePicture(backgroundPattern_, "background");
    requirePicture(sliderPattern_, "slider");
    track_ = addChild(make<ScaleBitmap>(backgroundPattern_));
    thumb_ = addChild(make<ScaleBitmap>(sliderPattern_, false, Rect{1, 1, 1, 1}));
}

void ScrollBar::initialize() {
    setEffect(make<OverEffect>());
    onPress(*this, {this, &ScrollBar::onDown});
    Stage::instance().addEventListener(ClickEvent::MouseUp, {this, [this] { pressOffset_.reset(); }});
}

void ScrollBar::layoutChildren() {
    UIComponent::layoutChildren();
    const Rect thumb = thumbBounds();
    thumb_->setSize(thumb.width, thumb.height);
    thumb_->setY(thumb.y);
    track_->setSize(TRACK_WIDTH, size_);
    track_->setX((THUMB_WIDTH - TRACK_WIDTH) / 2);
    graphics().clear().fillRect({0, 0, THUMB_WIDTH, size_}, {0, 0});
}

Rect ScrollBar::thumbBounds() const {
    // A size of 200 and a page of 800 give a thumb of 50, at y = 75 for position 0.5; a page that
    // fits gives a thumb of the full size.
    const double height = std::max(SHORTEST_THUMB, pageSize_ > size_ ? size_ * size_ / pageSize_ : size_);
    return {0, (size_ - height) * position_, THUMB_WIDTH, height};
}

void ScrollBar::setPosition(double position) {
    change(position_, std::clamp(position, 0.0, 1.0));
}

void ScrollBar::change(double& member, double value) {
    if (std::exchange(member, value) != value)
        invalidateLayout();
}

void ScrollBar::update(const WorldStep& worldStep) {
    if (pressOffset_)
        followPointer();
    UIComponent::update(worldStep);
}

void ScrollBar::followPointer() {
    const double range = size_ - thumbBounds().height;
    const double before = position_;
    // The inverse of thumbBounds(): with a range of 150, a pointer at 100 held at 25 gives 0.5. A
    // full-size thumb has no range and stays at 0.
    setPosition(range > 0 ? (pointerPosition().y - *pressOffset_) / range : 0);
    // Sent on each update of the drag, even when the delta is 0.
    dispatchEvent(ScrollEvent(before - position_, position_));
}

void ScrollBar::onDown(const PointerEvent& event) {
    const Point point = globalToLocal(event.stagePoint());
    const Rect thumb = thumbBounds();
    if (point.y > thumb.y && point.y < thumb.bottom()) {
        pressOffset_ = point.y - thumb.y;
        return;
    }
    // A press off the thumb brings its middle to the pointer, as far as the ends allow.
    pressOffset_ = thumb.height / 2;
    followPointer();
    onResize();
}

} // namespace zoltary
