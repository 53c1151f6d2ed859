/*
 * Animates a label on the frame event: its text goes from no dots to three and starts over, and is
 * centred again after each change.
 */
#include "app/DefaultLoading.h"

#include "core/utils/DefaultDimension.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "ui/components/Placement.h"

namespace zoltary {
namespace {

constexpr int FRAME_SKIP = 15;
constexpr int MOST_DOTS = 3;

} // namespace

void DefaultLoading::construct() {
    label_ = addChild(
        make<TextField>("", TextFormat{.font = "Trebuchet MS Bold_v", .size = 30, .color = 0xFFFFFF}));
    Clock::instance().addEventListener(Clock::ENTER_FRAME, {this, &DefaultLoading::step});
}

void DefaultLoading::step() {
    // Off the stage the count stands still, because the increment is not reached.
    if (!stage() || ++frame_ % FRAME_SKIP != 0)
        return;
    // Frame 15 gives one dot, frame 45 three, and frame 60 none again.
    label_->setText(std::string(frame_ / FRAME_SKIP % (MOST_DOTS + 1), '.'));
    centreIn(label_, {0, 0, DefaultDimension::width(), DefaultDimension::height()});
}

} // namespace zoltary
