#pragma once

#include "platform/time/Timer.h"
#include "platform/tween/Timeline.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

/// The sign of unread messages. Its position is its centre.
class LetterIcon : public UIComponent {
public:
    /// From now on it pulses every few seconds while it is on the stage. Later calls change nothing.
    void init();

protected:
    void createChildren() override;

private:
    std::shared_ptr<Sprite> pivot_;
    Timeline animation_;
    Timer timer_{Timer::Mode::Repeating, 8000, {&animation_, &Timeline::restart}};
    bool initialized_ = false;
};

} // namespace zoltary
