#pragma once

#include "core/ioc/Context.h"
#include "core/utils/WorldTimeController.h"
#include "platform/display/Stage.h"
#include "platform/gpu/GpuSurface.h"
#include "platform/time/Clock.h"
#include "support/PlatformTest.h"
#include "ui/display/DisplayManager.h"
#include "ui/gpuUi/GpuController.h"

namespace zoltary {

/// A display manager on a screen of 1280 by 720, at 20 frames a second. Its context comes when the clock
/// moves.
class FrameLoopTest : public PlatformTest {
protected:
    explicit FrameLoopTest(Display display = Display::Offscreen)
        : PlatformTest(display, {.screen = ScreenSize{1280, 720}}) {
        addToContext(share(Stage::instance()));
        addToContext(make<WorldTimeController>());
        manager = make<DisplayManager>();
        Clock::instance().setFrameRate(20);
    }

    GpuSurface& surface = GpuSurface::instance();
    std::shared_ptr<DisplayManager> manager;
};

} // namespace zoltary
