#pragma once

#include "platform/events/Object.h"

#include <functional>
#include <string>

namespace zoltary {

class BitmapData;
class StageWidget;

/// The one window: it shows the display tree over the GPU picture, at the size of the device's screen, and
/// feeds the stage with input. What changed is shown as soon as the event loop is free, and nothing else is
/// drawn. Make it after the Application and before anything that reads the stage's size; closing it ends
/// the event loop.
class Window : public Object {
public:
    explicit Window(const std::string& title = "Zoltary");
    ~Window() override;

    /// The composed picture as it is now, with the pixel ratio as its density.
    std::shared_ptr<BitmapData> snapshot();
    /// How often a change was put on the screen.
    int presentedFrames() const;
    /// Called each time a change has been put on the screen; null for none.
    void setPresentWatcher(std::function<void()> watcher);

private:
    std::unique_ptr<StageWidget> widget_;
};

} // namespace zoltary
