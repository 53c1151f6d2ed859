/*
 * Shows a position as a knob and as the filled part of a bar, and lets the user change it. During
 * a drag onMove only notes the pointer's x, and update applies it once a frame through
 * followPointer, which sends UPDATE if the position changed. A release applies the last x before
 * it ends the drag and sends CHANGE.
 */
#include "ui/controls/Slider.h"

#include "platform/display/Stage.h"
#include "ui/components/Chores.h"
#include "ui/components/ClickEvent.h"
#include "ui/display/ScaleBitmap.h"
#include "ui/effects/OverEffect.h"

#include <algorithm>
#include <utility>

namespace zoltary {
namespace {

constexpr Size KNOB{16, 17};
constexpr double BAR_HEIGHT = 5;
/// How far beyond either end of the bar a press still counts.
constexpr double REACH = 6;
constexpr double WHEEL_STEP = 0.1;

} // namespace

void Slider::buildStyleSheet() {
    addStyleSheet("fullBackground", fullBackgoundView_);
    addStyleSheet("emptyBackground", emptyBackgoundView_);
}

void Slider::createChildren() {
    requirePicture(fullBackgoundView_, "fullBackground");
    requirePicture(emptyBackgoundView_, "emptyBackground");
    fullBar_ = make<ScaleBitmap>(fullBackgoundView_, false, Rect{1, 1, 1, 1});
    emptyBar_ = make<ScaleBitmap>(emptyBackgoundView_, false, Rect{1, 1, 1, 1});

    knob_ = make<Sprite>();
    // The transparent square fixes the drawing's bounds at 32 by 32, so the resize below scales
    // the circle together with its margin.
    knob_->graphics().fillRect({0, 0, 32, 32}, {0, 0}).fillCircle({16, 16}, 14, 0x003B4E, {1, 0xCDCFCF});
    knob_->setSize(KNOB.width, KNOB.height);
}

void Slider::updateDisplayList() {
    addChild(emptyBar_);
    addChild(fullBar_);
    addChild(knob_);
}

void Slider::initialize() {
    // The knob takes no mouse events; onDown finds out from the coordinates whether it was hit.
    knob_->setMouseEnabled(false);
    setEffect(make<OverEffect>());
    onPress(*this, {this, &Slider::onDown});
    addEventListener(ClickEvent::MouseMove, {this, &Slider::onMove});
    addEventListener(PointerEvent::MOUSE_WHEEL, {this, &Slider::onWheel});
}

void Slider::onAdded() {
    UIComponent::onAdded();
    // Heard on the stage, because the finger may have left the slider by the time it lifts.
    Stage::instance().addEventListener(ClickEvent::MouseUp, {this, &Slider::onUp});
}

void Slider::layoutChildren() {
    UIComponent::layoutChildren();
    // The component's own size, unlike the one-argument setSize, which sets the bar's length. At
    // position 1 the knob stands out by half its width, so a bar of 250 needs 258.
    setSize(size_ + KNOB.width / 2, KNOB.height);
    graphics().clear().fillRect({-REACH, 0, size_ + 2 * REACH, KNOB.height}, {0xFFFFFF, 0});
    emptyBar_->setSize(size_, BAR_HEIGHT);
    emptyBar_->setY((KNOB.height - BAR_HEIGHT) / 2);
    fullBar_->setY(emptyBar_->y());
    placeKnob();
}

void Slider::placeKnob() {
    // Centres the knob on the end of the filled part: a bar of 250 at 0.4 is filled to 100, and
    // the knob starts at 92.
    knob_->setX(size_ * position_ - KNOB.width / 2);
    fullBar_->setSize(size_ * position_, BAR_HEIGHT);
}

void Slider::setPosition(double positionValue) {
    if (positionValue == position_)
        return;
    // The range is up to the caller; followPointer and onWheel clamp before they call.
    if (positionValue > -1)
        position_ = positionValue;
    placeKnob();
}

void Slider::setSize(double size) {
    if (std::exchange(size_, size) != size)
        onResize();
}

void Slider::update(const WorldStep&) {
    followPointer();
}

void Slider::followPointer() {
    // There is no pointer outside a drag, nor after a press on the knob until the first move. A
    // bar without length would divide by zero.
    if (!pointerX_ || size_ <= 0)
        return;
    // On a bar of 250, an x of 300 gives 1 and an x of -4 gives 0.
    const double position = std::clamp(*pointerX_, 0.0, size_) / size_;
    if (position == position_)
        return;
    setPosition(position);
    dispatchEvent(UPDATE);
}

void Slider::onDown(const PointerEvent& event) {
    const Point point = globalToLocal(event.stagePoint());
    dragging_ = true;
    // A press on the knob starts the drag but sets no pointer, so the knob does not jump to centre
    // itself under the finger.
    if (point.x > knob_->x() && point.x < knob_->right() && point.y > 0 && point.y < KNOB.height)
        return;
    pointerX_ = point.x;
    followPointer();
    dispatchEvent(Event::CHANGE);
}

void Slider::onMove(const PointerEvent& event) {
    if (dragging_)
        pointerX_ = globalToLocal(event.stagePoint()).x;
}

void Slider::onUp() {
    // The finger may have moved since the last frame.
    followPointer();
    // Only after followPointer, which needs the pointer that is dropped here.
    dragging_ = false;
    pointerX_.reset();
    dispatchEvent(Event::CHANGE);
}

void Slider::onWheel(const PointerEvent& event) {
    setPosition(std::clamp(position_ + (event.delta < 0 ? -WHEEL_STEP : WHEEL_STEP), 0.0, 1.0));
    dispatchEvent(UPDATE);
}

} // namespace zoltary
