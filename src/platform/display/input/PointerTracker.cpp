#include "platform/display/input/PointerTracker.h"

#include "platform/display/Stage.h"
#include "platform/events/Errors.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace zoltary {

void PointerTracker::press(Point point) {
    down_ = true;
    const auto target = reach(point);
    pressed_ = target;
    runGuarded([&] { focusOnPress(*target); });
    sendBoth(*target, PointerEvent::TOUCH_BEGIN, PointerEvent::MOUSE_DOWN);
}

void PointerTracker::move(Point point) {
    if (stage_.isTouchScreen() && !down_)
        return;
    const auto target = reach(point);
    if (auto* field = dynamic_cast<TextField*>(pressed_.get()); field && field->hasFocus())
        field->editor().pointAt(field->globalToLocal(point), true);
    sendBoth(*target, PointerEvent::TOUCH_MOVE, PointerEvent::MOUSE_MOVE);
}

void PointerTracker::release(Point point) {
    const auto target = reach(point);
    down_ = false;
    const Link<DisplayNode> pressed = std::exchange(pressed_, nullptr);
    sendBoth(*target, PointerEvent::TOUCH_END, PointerEvent::MOUSE_UP);
    send(pressed, pressed == target.get() ? PointerEvent::CLICK : PointerEvent::RELEASE_OUTSIDE);
    touch(nullptr);
}

void PointerTracker::leave() {
    if (!down_ && !stage_.isTouchScreen())
        hover(nullptr);
}

void PointerTracker::wheel(Point point, int delta) {
    position_ = point;
    send(&stage_.nodeAt(point), PointerEvent::MOUSE_WHEEL, delta);
}

std::shared_ptr<DisplayNode> PointerTracker::reach(Point point) {
    position_ = point;
    auto target = share(stage_.nodeAt(point));
    if (down_ && stage_.isTouchScreen())
        touch(target.get());
    hover(target.get());
    return target;
}

void PointerTracker::touch(DisplayNode* node) {
    if (touched_ == node)
        return;
    send(std::exchange(touched_, node), PointerEvent::TOUCH_OUT);
    send(touched_, PointerEvent::TOUCH_OVER);
}

void PointerTracker::hover(DisplayNode* node) {
    std::vector<Link<DisplayNode>> now;
    for (DisplayNode* each = node; each; each = each->parent())
        now.emplace_back(each);
    const auto before = std::exchange(hovered_, now);
    DisplayNode* former = before.empty() ? nullptr : before.front().get();
    if (former == node && node)
        return;

    const auto holds = [](const auto& list, const DisplayNode* one) {
        return std::ranges::find(list, one, &Link<DisplayNode>::get) != list.end();
    };
    send(former, PointerEvent::MOUSE_OUT);
    for (const auto& left : before) {
        if (!holds(now, left))
            send(left, PointerEvent::ROLL_OUT);
    }
    for (auto entered = now.rbegin(); entered != now.rend(); ++entered) {
        if (!holds(before, *entered))
            send(*entered, PointerEvent::ROLL_OVER);
    }
    if (node)
        send(now.front(), PointerEvent::MOUSE_OVER);
}

void PointerTracker::focusOnPress(DisplayNode& node) {
    auto* field = dynamic_cast<TextField*>(&node);
    // A finger on mere text scrolls; it does not select.
    const bool takesFocus = field && (field->isInput() || (field->selectable() && !stage_.isTouchScreen()));
    stage_.setFocus(takesFocus ? field : nullptr);
    if (takesFocus)
        field->editor().pointAt(field->globalToLocal(position_), false);
}

void PointerTracker::sendBoth(DisplayNode& node, std::string_view touchType, std::string_view mouseType) {
    if (stage_.isTouchScreen())
        send(&node, touchType);
    send(&node, mouseType);
}

void PointerTracker::send(DisplayNode* node, std::string_view type, int delta) {
    if (!node)
        return;
    PointerEvent event(type, position_, type != PointerEvent::ROLL_OVER && type != PointerEvent::ROLL_OUT);
    const Point local = node->globalToLocal(position_);
    event.localX = local.x;
    event.localY = local.y;
    event.delta = delta;
    runGuarded([&] { node->dispatchEvent(event); });
}

} // namespace zoltary
