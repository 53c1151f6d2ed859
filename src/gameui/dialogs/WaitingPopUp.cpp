/*
 * Draws the waiting text and lets a timer add a running row of dots until a tick limit.
 */
#include "gameui/dialogs/WaitingPopUp.h"

#include "ui/Toolkit.h"

namespace zoltary {

void WaitingPopUp::createChildren() {
    setSize(200, 100);
    setMouseInteraction(false);
    graphics().fillRoundRect(area(), 10, 0xFFFFFF, {1, 0x000000});
    line_ = addChild(boldLabel(textKey("waitingPopUp"), 16, 0x000000));
    line_->keepIn(inset(area(), 6));
}

void WaitingPopUp::show() {
    ticks_ = 0;
    timer_.restart();
}

void WaitingPopUp::tick() {
    // The dots run 0, 1, 2, 3 and back to 0; show() resets the tick count but not this step.
    line_->setText(localized("waitingPopUp") + std::string(step_, '.'));
    step_ = (step_ + 1) % 4;
    if (++ticks_ == MAX_TICKS)
        timer_.stop();
}

} // namespace zoltary
