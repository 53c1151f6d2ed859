/*
 * Moves tall content behind a clip by one shared value, the bar's position, where 0 shows the top
 * and 1 the bottom. The bar, a drag and the wheel change that value, and placeContent turns it
 * into the content's y. A released drag leaves a force, which update adds frame by frame. As
 * update also reads the content's height anew, content may grow without telling the container.
 */
#include "ui/controls/ScrollContainer.h"

#include "platform/display/Stage.h"
#include "ui/components/Chores.h"
#include "ui/components/ClickEvent.h"
#include "ui/style/StylesCollector.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zoltary {
namespace {

/// The finger's travel, in screen pixels, that crosses the whole range.
constexpr double DRAG_RANGE = 500;
constexpr double DAMPING = 0.9;
constexpr double WEAKEST_FORCE = 0.001;
/// In units of content.
constexpr double WHEEL_STEP = 50;

} // namespace

ScrollContainer::ScrollContainer(std::shared_ptr<ScrollBar> scrollBar, double width, double height)
    : scrollBar(std::move(scrollBar)) {
    setSize(width, height);
}

std::shared_ptr<ScrollContainer> ScrollContainer::withStandardBar(double width, double height) {
    auto bar = make<ScrollBar>(styles().getStyle("standartScrollStyle"), height, 0, height);
    return make<ScrollContainer>(std::move(bar), width, height);
}

void ScrollContainer::updateDisplayList() {
    addComponent(viewport_);
    addComponent(scrollBar)->setVisible(false);
}

void ScrollContainer::initialize() {
    scrollBar->addEventListener(ScrollEvent::SCROLL, {this, &ScrollContainer::placeContent});
    onPress(*this, {this, &ScrollContainer::onDown});
    Stage::instance().addEventListener(PointerEvent::MOUSE_WHEEL, {this, &ScrollContainer::onWheel});
}

void ScrollContainer::layoutChildren() {
    UIComponent::layoutChildren();
    scrollBar->setX(width_ - scrollBar->width());
    // Uses the bar's x set just above, so the content ends where the bar begins, even while the
    // bar is hidden.
    viewport_->setClip(Rect{0, 0, scrollBar->x(), height_});
    // A drag may begin in a gap of the content.
    graphics().clear().fillRect(area(), {0, 0});
}

void ScrollContainer::setContent(std::shared_ptr<UIComponent> content) {
    viewport_->removeComponent(content_);
    content_ = std::move(content);
    if (content_)
        viewport_->addComponent(content_);
}

void ScrollContainer::resize() {
    placeContent();
    onResize();
}

void ScrollContainer::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    if (content_)
        contentHeight_ = content_->height();
    placeContent();

    // Damping alone would take very long to reach zero. A force of 0.02 is cut after 29 frames.
    if (std::abs(force_) < WEAKEST_FORCE)
        force_ = 0;
    scrollBar->setPosition(scrollBar->position() + force_);
    force_ *= DAMPING;
}

void ScrollContainer::placeContent() {
    if (!content_)
        return;
    if (contentHeight_ > height_)
        scrollBar->setVisible(true);
    scrollBar->setPageSize(contentHeight_);
    scrollBar->setSize(height_);
    // Content of 1000 in a window of 250 at position 0.5 gets -750 * 0.5 = -375. Content that fits
    // gets 0 and stays at the top.
    content_->setY(std::min(0.0, height_ - contentHeight_) * scrollBar->position());
}

void ScrollContainer::scrollBy(double share) {
    scrollBar->setPosition(scrollBar->position() + share);
    placeContent();
}

void ScrollContainer::onDown(const PointerEvent& event) {
    force_ = 0;
    lastDelta_ = 0;
    lastY_ = event.stageY;
    // On the stage, so that the drag goes on when the finger leaves the window.
    Stage::instance().addEventListener(ClickEvent::MouseMove, {this, &ScrollContainer::onMove});
    Stage::instance().addEventListener(ClickEvent::MouseUp, {this, &ScrollContainer::onUp});
}

void ScrollContainer::onMove(const PointerEvent& event) {
    // Old y minus new: a finger going up from 300 to 250 gives 50, which scrolls down by 50 / 500
    // = 0.1.
    lastDelta_ = std::exchange(lastY_, event.stageY) - event.stageY;
    scrollBy(lastDelta_ / DRAG_RANGE);
}

void ScrollContainer::onUp() {
    Stage::instance().removeEventListener(ClickEvent::MouseMove, {this, &ScrollContainer::onMove});
    Stage::instance().removeEventListener(ClickEvent::MouseUp, {this, &ScrollContainer::onUp});
    // The last move sets the speed: 20 pixels on content of 1000 give 0.02 in the first frame,
    // 0.018 in the next. The height test keeps zero out of the division.
    if (content_ && content_->height() > 0)
        force_ = lastDelta_ / content_->height();
}

void ScrollContainer::onWheel(const PointerEvent& event) {
    force_ = 0;
    const double range = contentHeight_ - height_;
    // The stage reports turns made elsewhere too, hence the test of the place. With a range of 750
    // one turn moves the bar by 50 / 750, about 0.067.
    if (stage() && range > 0 && area().contains(globalToLocal(event.stagePoint())))
        scrollBy((event.delta < 0 ? WHEEL_STEP : -WHEEL_STEP) / range);
}

} // namespace zoltary
