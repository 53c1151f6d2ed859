/*
 * Prepares the process for a test and reports leftover errors after it. prepare() runs as the
 * argument of `application`, so the environment is set before the Application exists, and it can
 * use dataFolder because that member is declared earlier. Uncaught errors gather in a list until a
 * test takes them or the destructor reports them.
 */
#include "support/PlatformTest.h"

#include "platform/device/Random.h"
#include "platform/events/Errors.h"

#include <cstdlib>
#include <utility>

namespace zoltary {

PlatformTest::PlatformTest(Display display, LaunchOptions options)
    : application(prepare(display, std::move(options))) {
    // A fixed seed gives a test the same random numbers on each run.
    seedRandom(1);
    setUncaughtErrorWatcher(
        [this](const std::exception& error) { uncaughtErrors_.emplace_back(error.what()); });
}

PlatformTest::~PlatformTest() {
    // The watcher holds `this`, so it has to go before the members do.
    setUncaughtErrorWatcher(nullptr);
    for (const std::string& error : uncaughtErrors_)
        ADD_FAILURE() << "Uncaught error: " << error;
}

LaunchOptions PlatformTest::prepare(Display display, LaunchOptions options) const {
    if (display == Display::Screen && !std::getenv("DISPLAY"))
        throw Error("This test needs a display: run it under xvfb-run");
    setenv("QT_QPA_PLATFORM", display == Display::Screen ? "xcb" : "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Keeps tests away from the keyring of whoever runs them.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", dataFolder.path().c_str(), 1);
    // A folder that the test names itself is kept.
    if (options.dataFolder.empty())
        options.dataFolder = dataFolder.path();
    return options;
}

bool PlatformTest::waitUntil(const std::function<bool()>& condition, double timeoutMilliseconds) {
    return application.waitUntil(condition, timeoutMilliseconds);
}

std::vector<std::string> PlatformTest::takeUncaughtErrors() {
    return std::exchange(uncaughtErrors_, {});
}

} // namespace zoltary
