/*
 * Checks the application's run loop, the device's time of day and the reading of launch options.
 * The first test runs on the real clock with an application of its own, the blocking test uses the
 * shared fixture, and the option tests only parse arguments and settings files.
 */
#include "platform/device/Application.h"

#include "platform/events/Errors.h"
#include "platform/time/Clock.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

#include <csignal>

namespace zoltary {
namespace {

using testing::ElementsAre;

TEST(Application, RunsTheRealClockPastAnErrorUntilItIsTerminated) {
    // The platform is read when the application is built, so it must be set before that.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application application;
    std::vector<std::string> log;
    setUncaughtErrorHandler([&](const std::exception& error) { log.emplace_back(error.what()); });
    application.addEventListener(Application::EXITING, {&application, [&] { log.emplace_back("exiting"); }});
    const double start = Clock::instance().now();
    // The timers are set in the reverse of their due order. The one at 10 ms throws and the loop
    // must outlive it, or the signal at 40 ms would never be raised. Termination then announces
    // the exit and run() returns 0.
    callLater(40, {&application, [] { std::raise(SIGTERM); }});
    callLater(10, {&application, [] { throw Error("faulty timer"); }});
    EXPECT_EQ(application.run(), 0);
    EXPECT_GE(Clock::instance().now() - start, 40);
    EXPECT_THAT(log, ElementsAre("faulty timer", "exiting"));
}

using ApplicationTest = PlatformTest;

TEST_F(ApplicationTest, BlockingHoldsTheClockBack) {
    bool ran = false;
    callLater(0, {this, [&] { ran = true; }});
    // The timer is already due, yet it cannot run while the application is blocked, so the wait of
    // 20 ms ends in vain. It runs once the clock is let go.
    EXPECT_FALSE(application.blockUntil([&] { return ran; }, 20));
    EXPECT_TRUE(waitUntil([&] { return ran; }));
}

TEST(Device, TellsTheTimeOfDayInItsOwnZone) {
    // POSIX zones count westwards, so TRT-3 is three hours ahead of UTC: 22:05:09 becomes 01:05:09
    // on the next day.
    setenv("TZ", "TRT-3", 1);
    EXPECT_EQ(Device::instance().timeOfDay((22 * 3600 + 5 * 60 + 9) * 1000.0), "01:05:09");
}

TEST(LaunchOptions, TheCommandLineHoldsOverTheSettingsFile) {
    const TemporaryFolder folder;
    const std::string file = folder.write(
        "settings.json",
        R"({"webServerBaseUrl":"http://file","facebookHost":"https://Social:443/","sandboxStore":true})");
    // The web address stands before the settings file and still wins, so it is not the order that
    // decides between the two. Between two screen sizes the later one holds. Addresses are tidied
    // as well: the final slash and the default port 443 go and the host is put in lower case,
    // while port 81 stays.
    const auto options =
        LaunchOptions::parse({"--web", "http://line:81/", "--settings", file, "--server", "[::1]:7000",
                              "--screen", "1280x720", "--screen=960x540", "--data-dir", "data"});
    EXPECT_EQ(options.settings.webServerBaseUrl, "http://line:81");
    EXPECT_EQ(options.settings.facebookHost, "https://social");
    EXPECT_TRUE(options.settings.sandboxStore);
    EXPECT_EQ(options.settings.serverHost, "::1");
    EXPECT_EQ(options.settings.serverPort, 7000);
    EXPECT_EQ(options.screen, (ScreenSize{960, 540}));
    EXPECT_EQ(options.dataFolder, "data");
}

TEST(LaunchOptions, RefusesBadArgumentsAndSettings) {
    const TemporaryFolder folder;
    // An option cannot serve as the value of another, as in the third case. A server needs both
    // host and port, with 65535 as the highest port.
    const std::vector<std::vector<std::string>> cases = {
        {"--colour"},
        {"--server"},
        {"--data-dir", "--help"},
        {"--server", "7000"},
        {"--server", ":7000"},
        {"--server", "game:65536"},
        {"--screen", "720"},
        {"--screen", "0x720"},
        {"--screen", "1280x720x2"},
        {"--web", "file:///etc"},
        {"--web", "game"},
        {"--settings", folder.file("missing")},
        {"--settings", folder.write("broken", "{")},
        {"--settings", folder.write("unknown", R"({"storKey":""})")},
        {"--settings", folder.write("kind", R"({"sandboxStore":"no"})")},
    };
    for (const auto& arguments : cases)
        EXPECT_THROW(LaunchOptions::parse(arguments), Error) << arguments.back();

    char program[] = "zoltary";
    char option[] = "--screen";
    char* line[] = {program, option};
    // The exit happens in a child process, which leaves the test runner alive and lets the code
    // and the error output be checked.
    EXPECT_EXIT(LaunchOptions::parseOrExit(2, line), testing::ExitedWithCode(2),
                "^zoltary: --screen wants a value\n$");
}

} // namespace
} // namespace zoltary
