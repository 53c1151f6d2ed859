#pragma once

#include "platform/display/Geometry.h"
#include "platform/events/Event.h"

namespace zoltary {

/// A finger or the mouse. On a phone every touch event is followed by the mouse event of the same meaning;
/// on the desktop there are mouse events only. All bubble, but for ROLL_OVER and ROLL_OUT.
class PointerEvent : public Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_END = "touchEnd";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_OVER = "touchOver";
    static constexpr std::string_view TOUCH_OUT = "touchOut";

    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";
    /// Pressed and released on the same node.
    static constexpr std::string_view CLICK = "click";
    /// Sent to the pressed node when the release comes elsewhere.
    static constexpr std::string_view RELEASE_OUTSIDE = "releaseOutside";
    /// The pointer entered or left a node and all its children taken together.
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";

    explicit PointerEvent(std::string_view type, Point stagePoint = {}, bool bubbles = true)
        : Event(type, bubbles), stageX(stagePoint.x), stageY(stagePoint.y) {}

    Point stagePoint() const { return {stageX, stageY}; }

    /// In screen pixels; `node.globalToLocal(event.stagePoint())` gives a node's own coordinates.
    double stageX;
    double stageY;
    /// In the coordinates of the event's target.
    double localX = 0;
    double localY = 0;
    /// Of a wheel turn: positive away from the user.
    int delta = 0;
};

/// Sent to the node that has the focus, or to the stage; bubbles.
class KeyEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    /// A letter or a digit has the code of its capital ASCII character.
    enum Code {
        BACKSPACE = 8,
        TAB = 9,
        ENTER = 13,
        ESCAPE = 27,
        END = 35,
        HOME = 36,
        LEFT = 37,
        UP = 38,
        RIGHT = 39,
        DOWN = 40,
        DELETE = 46,
    };

    struct Modifiers {
        bool shift = false;
        bool control = false;
    };

    KeyEvent(int keyCode, Modifiers modifiers)
        : Event(KEY_DOWN, true), keyCode(keyCode), modifiers(modifiers) {}

    int keyCode;
    Modifiers modifiers;
};

class FocusEvent : public Event {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string_view type) : Event(type, true) {}
};

/// Sent by an input field before typed or pasted text goes in; bubbles. Event::CHANGE follows the edit.
class TextInputEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";

    explicit TextInputEvent(std::string text) : Event(TEXT_INPUT, true), text(std::move(text)) {}

    /// Keeps the text out of the field.
    void preventDefault() const { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

    std::string text;

private:
    mutable bool prevented_ = false;
};

} // namespace zoltary
