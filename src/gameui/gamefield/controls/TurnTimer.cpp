/*
 * Shows a countdown on a coloured badge. Either game event brings a time as text, and show()
 * stores it and clears the elapsed time, so a new event restarts the count. From then on update()
 * adds up the wall time between frames and redraws what is left. Running out hides the badge,
 * while the sound is stopped by hide().
 */
#include "gameui/gamefield/controls/TurnTimer.h"

#include "platform/time/Clock.h"
#include "tenura/soundLib/SoundManager.h"
#include "ui/Toolkit.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace zoltary {
namespace {

/// From this many seconds down, tenths are shown.
constexpr double LAST_SECONDS = 5;
constexpr Rect BADGE{0, 0, 40, 20};
constexpr uint32_t CALM = 0x0D627C;
constexpr uint32_t URGENT = 0xCF352C;

} // namespace

void TurnTimer::createChildren() {
    setTouchable(false);
    setVisible(false);
    seconds_ = addChild(fixedLabel("", 13, 0xFFFFFF));
    seconds_->keepIn(BADGE);
}

void TurnTimer::initialize() {
    describe("game", "setTurnTimer", {this, &TurnTimer::showTimeOf});
    describe("game", "changeGameTimer", {this, &TurnTimer::showTimeOf});
}

void TurnTimer::showTimeOf(const DataBusEvent& event) {
    double timeOut = 0;
    // Text that is no number leaves timeOut at 0.
    std::from_chars(event.data.data(), event.data.data() + event.data.size(), timeOut);
    show(timeOut);
}

void TurnTimer::show(double timeOut) {
    timeOut_ = timeOut;
    // With lastTime_ at 0 the next update() only notes the time, so the count starts at that
    // frame.
    lastTime_ = timeDelta_ = 0;
    showSeconds(timeOut / 1000, 0);
    if (std::abs(timeOut) <= MAX_SHOWN_TIME) {
        SoundManager::isntance().play(SoundManager::TICK_TACK, 0, timeOut, 0.6, true);
        setVisible(true);
    }
}

void TurnTimer::hide() {
    setVisible(false);
    SoundManager::isntance().stop(SoundManager::TICK_TACK);
}

void TurnTimer::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    const double now = Clock::instance().wallTime();
    if (const double before = std::exchange(lastTime_, now); before != 0)
        timeDelta_ += now - before;

    // Of 30000 ms, 26000 elapsed leave 4 seconds, drawn as "4.0" on the urgent colour. With 12.4
    // seconds left the badge is calm and reads "12".
    const double seconds = (timeOut_ - timeDelta_) / 1000;
    if (seconds < 0)
        setVisible(false);
    if (visible())
        showSeconds(seconds, seconds <= LAST_SECONDS ? 1 : 0);
}

void TurnTimer::showSeconds(double seconds, int decimals) {
    graphics().clear().fillRoundRect(BADGE, BADGE.height / 2, seconds <= LAST_SECONDS ? URGENT : CALM);
    char digits[32];
    const auto [end, error] =
        std::to_chars(digits, std::end(digits), decimals ? seconds : std::round(seconds),
                      std::chars_format::fixed, decimals);
    // This runs each frame while the timer is visible, so the label is touched only when the
    // digits change.
    if (const std::string text(digits, error == std::errc() ? end : digits); text != seconds_->text())
        seconds_->setText(text);
}

} // namespace zoltary
