#pragma once

#include "platform/time/Timer.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;

/// A box that says that the game waits for somebody. It takes no touches.
class WaitingPopUp : public UIComponent {
public:
    /// Starts the dots again, which come to rest after half an hour.
    void show();

protected:
    void createChildren() override;
    void initialize() override { show(); }

private:
    static constexpr double TICK = 180;
    static constexpr int MAX_TICKS = 10'000;

    void tick();

    std::shared_ptr<Label> line_;
    Timer timer_{Timer::Mode::Repeating, TICK, {this, &WaitingPopUp::tick}};
    int ticks_ = 0;
    int step_ = 0;
};

} // namespace zoltary
