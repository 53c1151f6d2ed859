#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Link.h"

namespace zoltary {

class BitmapData;
class PointerTracker;
class Surface;
class TextEditor;

/// The root of the displayed tree; its coordinates are screen pixels. It knows no window and paints only
/// when asked to. Frames come from Clock::ENTER_FRAME.
class Stage : public Sprite {
public:
    static constexpr std::string_view RESIZE = "resize";
    /// Full screen was entered or left.
    static constexpr std::string_view FULL_SCREEN = "fullScreen";
    /// For the window: setFullScreen() asks for another state.
    static constexpr std::string_view FULL_SCREEN_REQUEST = "fullScreenRequest";
    /// For the window: the focus, the caret or the wish for a soft keyboard changed.
    static constexpr std::string_view TEXT_ENTRY_CHANGE = "textEntryChange";

    static Stage& instance();
    ~Stage() override;

    double stageWidth() const { return size_.width; }
    double stageHeight() const { return size_.height; }
    /// Device pixels to one screen pixel.
    double pixelRatio() const { return pixelRatio_; }
    bool isFullScreen() const { return fullScreen_; }
    Size fullScreenSize() const { return fullScreenSize_; }
    void setFullScreen(bool fullScreen);

    /// The node that receives keys. A press on an input field gives it the focus; leaving the stage ends it.
    DisplayNode* focus() const { return focus_; }
    void setFocus(DisplayNode* node);

    /// Whether the pointer is a finger, which sends touch events and does not hover.
    bool isTouchScreen() const;
    /// The node that a press at this point would go to; the stage itself when there is no other.
    DisplayNode& nodeAt(Point point);

    // Input, from the window or from a test. What a listener throws goes to the uncaught-error handler.
    void pointerDown(Point point);
    void pointerMove(Point point);
    void pointerUp(Point point);
    /// The mouse left the window.
    void pointerLeave();
    void wheel(Point point, int delta);
    /// Editing keys act on the focused field; characters arrive through typeText().
    void keyDown(int keyCode, KeyEvent::Modifiers modifiers = {});
    /// Typed characters, or what an input method commits.
    void typeText(const std::string& text);
    /// The text that an input method is composing, shown at the caret; `cursor` counts UTF-16 units in it.
    void setPreedit(const std::string& text, int cursor);
    /// Where the caret is on the stage; absent unless an input field has the focus.
    std::optional<Rect> caretRect() const;

    // Notices from the window.
    void resize(Size size, double pixelRatio = 1);
    void notifyFullScreen(bool fullScreen, Size screenSize);

    /// The stage as it looks now, on a transparent ground, with the pixel ratio as its density.
    std::shared_ptr<BitmapData> snapshot();

private:
    friend class DisplayNode;
    friend class StageOutput;

    Stage();
    void wakeOutput();
    /// Of the focused field, if it has one.
    TextEditor* editor() const;

    Size size_;
    double pixelRatio_ = 1;
    bool fullScreen_ = false;
    Size fullScreenSize_;
    Link<DisplayNode> focus_;
    std::unique_ptr<PointerTracker> pointer_;
    std::unique_ptr<Surface> surface_;
    std::function<void()> onChange_;
};

} // namespace zoltary
