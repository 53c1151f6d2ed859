/*
 * Counts down to the user's next energy point, and hides while there is nothing to wait for. The
 * time is read once in several frames.
 */
#include "gameui/lobbyscene/view/EnergyTimer.h"

#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <cmath>

namespace zoltary {

namespace {

constexpr double DAY = 24 * 3600 * 1000;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::string EnergyTimer::clockText(double milliseconds) {
    // Whole days are dropped: 90,061,000 ms, or 25 hours, 1 minute and 1 second, reads 01:01:01.
    const int seconds = static_cast<int>(std::fmod(milliseconds, DAY) / 1000);
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

void EnergyTimer::createChildren() {
    setMouseInteraction(false);
    setVisible(false);
    hint_ = addChild(fixedLabel("+1 ", 16, 0xFFFFFF));
    countdown_ = addChild(fixedLabel("", 16, 0xFFFFFF));
}

void EnergyTimer::layoutChildren() {
    // The size comes first, as the column is placed within area().
    setSize(std::max(hint_->width(), countdown_->width()), hint_->height() + countdown_->height());
    placeColumn({hint_, countdown_}, 0, area());
}

void EnergyTimer::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    if (--framesLeft_ > 0)
        return;
    framesLeft_ = FRAMES_PER_READING;

    const double remaining = userDataManager_->localUser().nextEnergyRegenTime - worldStep.actualTime;
    // A time that is not finite hides the timer too, and never reaches the conversion to int in
    // clockText.
    setVisible(std::isfinite(remaining) && remaining > 0);
    if (!visible())
        return;
    countdown_->setText(clockText(remaining));
    onResize();
}

} // namespace zoltary
