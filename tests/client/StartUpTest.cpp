#include "client/support/ClientFixture.h"
#include "core/broadcasting/Bus.h"
#include "ui/controls/Progress.h"
#include "ui/gpuUi/GpuController.h"

#include <filesystem>

namespace zoltary {
namespace {

using namespace testing;

struct StartUp : ClientFixture {
    /// Gives the client a copy of its files in which one has other content.
    void damage(const std::string& file, std::string_view content) {
        for (const char* entry : {"client", "default", "fs.fs", "sound"}) {
            std::filesystem::copy(application.applicationFile(entry), copy.file(entry),
                                  std::filesystem::copy_options::recursive);
        }
        copy.write(file, content);
        application.setApplicationFolder(copy.path());
    }

    TemporaryFolder copy;
};

TEST_F(StartUp, GoesThroughThePreloaderWithAFillingBarToTheLogin) {
    launch();
    runUntil([&] { return scene() == "preloaderScene"; });
    std::vector<double> fills;
    runUntil([&] {
        fills.push_back(findShown<Progress>().progress());
        return fills.back() > 0.4;
    });
    EXPECT_GT(fills.size(), 10U);
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_TRUE(GpuController::instance().isLogoVisible());
    EXPECT_THAT(audio.playedNames(), ElementsAre("/sound/ambient.mp3"));
    screenshot("preloader");

    reachLogin();
    EXPECT_FALSE(GpuController::instance().isLogoVisible());
    EXPECT_EQ(Clock::instance().frameRate(), 5);
}

TEST_F(StartUp, WithTheServerDownTheErrorShowsBeforeThePackIsInAndStays) {
    backEnd.network.stopListening(LocalServer::GAME_PORT);
    launch();
    clock.advance(400);
    EXPECT_TRUE(showsText("Malesef bağlanamadın."));
    EXPECT_FALSE(GpuController::instance().isLogoVisible());
    screenshot("connection-error");

    clock.advance(10'000);
    broadcast("global", DataBusEvent("sceneChange", "lobbyScene"));
    EXPECT_EQ(scene(), "connectionErrorScene");
}

TEST_F(StartUp, ADamagedDefaultFileIsNamedAndLeavesTheDotsRunning) {
    damage("default/logo.assets", "not a library");
    launch();
    std::vector<std::string> dots;
    for (int step = 0; step < 5; ++step) {
        clock.advanceFrames(15);
        dots.push_back(shownTexts().at(0));
    }
    EXPECT_THAT(dots, ElementsAre(".", "..", "...", "", "."));
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre(EndsWith(" ./default/logo.assets?version=0")));
}

TEST_F(StartUp, AnUncaughtErrorReachesTheServerAndTheClientGoesOn) {
    reachLogin();
    callLater(0, {this, [] { throw Error("something broke", 7); }});
    settle();
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("something broke"));
    ASSERT_THAT(server.errorReports(), SizeIs(1));
    EXPECT_EQ(server.errorReports()[0].number, 7);
    EXPECT_THAT(server.errorReports()[0].text, HasSubstr("something broke"));
    backEnd.complaints.clear();
    reachLobby();
}

} // namespace
} // namespace zoltary
