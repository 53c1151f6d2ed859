#pragma once

#include "platform/device/Application.h"
#include "platform/time/ManualClock.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace zoltary {

/// The base of fixtures that need the platform: an application with an empty data folder, a manual clock, no
/// loudspeaker and no keyring. An uncaught error fails the test, unless takeUncaughtErrors() collects it. The
/// fixture can own handlers.
class PlatformTest : public testing::Test, public Object {
protected:
    /// Screen is for tests that need OpenGL or a real window; they run under Xvfb.
    enum class Display { Offscreen, Screen };

    explicit PlatformTest(Display display = Display::Offscreen, LaunchOptions options = {});
    ~PlatformTest() override;

    /// Serves real sockets and processes, and what falls due, while the manual clock stands still.
    bool waitUntil(const std::function<bool()>& condition, double timeoutMilliseconds = 30'000);

    /// The texts of the errors since the last call.
    std::vector<std::string> takeUncaughtErrors();

    TemporaryFolder dataFolder;
    ManualClock clock;
    Application application;

private:
    LaunchOptions prepare(Display display, LaunchOptions options) const;

    std::vector<std::string> uncaughtErrors_;
};

} // namespace zoltary
