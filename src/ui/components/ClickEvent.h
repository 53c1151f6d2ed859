#pragma once

#include "platform/display/InputEvents.h"

namespace zoltary {

/// An event type that is a touch's on a phone and the mouse's elsewhere.
struct PointerEventName {
    operator std::string_view() const;

    std::string_view touch;
    std::string_view mouse;
};

/// The pointer events that controls subscribe to. Controls act on MouseDown.
struct ClickEvent {
    static constexpr PointerEventName MouseDown{PointerEvent::TOUCH_BEGIN, PointerEvent::MOUSE_DOWN};
    static constexpr PointerEventName MouseUp{PointerEvent::TOUCH_END, PointerEvent::MOUSE_UP};
    static constexpr PointerEventName MouseMove{PointerEvent::TOUCH_MOVE, PointerEvent::MOUSE_MOVE};
    static constexpr PointerEventName MouseOver{PointerEvent::TOUCH_OVER, PointerEvent::MOUSE_OVER};
    static constexpr PointerEventName MouseOut{PointerEvent::TOUCH_OUT, PointerEvent::MOUSE_OUT};
    static constexpr PointerEventName ReleaseOutside{PointerEvent::TOUCH_OUT, PointerEvent::RELEASE_OUTSIDE};
};

} // namespace zoltary
