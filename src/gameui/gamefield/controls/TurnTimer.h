#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class DataBusEvent;
class Label;

/// Counts down, by the wall clock, the time left for the present step of a turn. Times are milliseconds.
class TurnTimer : public UIComponent {
public:
    /// Starts afresh. A time too far off to matter neither shows the timer nor ticks.
    void show(double timeOut);
    /// Ends the ticking too.
    void hide();
    void update(const WorldStep& worldStep = {}) override;

protected:
    void createChildren() override;
    void initialize() override;

private:
    static constexpr double MAX_SHOWN_TIME = 100'000;

    void showTimeOf(const DataBusEvent& event);
    void showSeconds(double seconds, int decimals);

    std::shared_ptr<Label> seconds_;
    double timeOut_ = 0;
    /// The wall time of the last frame; 0 until the first one after show().
    double lastTime_ = 0;
    double timeDelta_ = 0;
};

} // namespace zoltary
