/*
 * Starts the whole client against a local test server and checks what it shows, plays and reports
 * on the way to the login, both in a sound start and with something broken. The tests move a clock
 * by hand and look at the scene in between, so nothing waits in real time. What has to be broken,
 * such as a shipped file, the settings or the listening port, is broken before launch() or
 * reachLogin(), because the client meets it while starting. Expected errors are taken with
 * takeUncaughtErrors() and compared as a whole list, so an extra one fails the test too.
 */
#include "client/support/ClientFixture.h"
#include "core/broadcasting/Bus.h"
#include "tenura/config/GameSettings.h"
#include "ui/controls/Progress.h"
#include "ui/gpuUi/GpuController.h"

#include <filesystem>

namespace zoltary {
namespace {

using namespace testing;

struct StartUp : ClientFixture {
    /// Gives the client a copy of its files in which one has other content.
    void damage(const std::string& file, std::string_view content) {
        damage(file, [&](const std::string&) { return std::string(content); });
    }
    // Copies the client's files to a temporary folder, rewrites one there and points the
    // application at the copy, so the real files stay as they are. `change` gets the file's
    // present content, or an empty text if there is no such file. Call it once in a test: a second
    // copy onto existing files would throw.
    void damage(const std::string& file, const std::function<std::string(const std::string&)>& change) {
        for (const char* entry : {"client", "default", "fs.fs", "sound"}) {
            std::filesystem::copy(application.applicationFile(entry), copy.file(entry),
                                  std::filesystem::copy_options::recursive);
        }
        copy.write(file, change(std::filesystem::exists(copy.file(file)) ? copy.read(file) : ""));
        application.setApplicationFolder(copy.path());
    }

    TemporaryFolder copy;
};

TEST_F(StartUp, GoesThroughThePreloaderWithAFillingBarToTheLogin) {
    launch();
    runUntil([&] { return scene() == "preloaderScene"; });
    std::vector<double> fills;
    // Collects a reading on each check until the bar passes 0.4. More than ten readings in rising
    // order show that it fills gradually instead of jumping; equal neighbours are allowed.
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
    // A later request for another scene must not replace the error scene, hence the check after
    // it.
    broadcast("global", DataBusEvent("sceneChange", "lobbyScene"));
    EXPECT_EQ(scene(), "connectionErrorScene");
}

TEST_F(StartUp, ADamagedDefaultFileIsNamedAndLeavesTheDotsRunning) {
    damage("default/logo.assets", "not a library");
    launch();
    std::vector<std::string> dots;
    // Every 15 frames bring the next of four states, so the fifth reading is back at one dot.
    for (int step = 0; step < 5; ++step) {
        clock.advanceFrames(15);
        dots.push_back(shownTexts().at(0));
    }
    EXPECT_THAT(dots, ElementsAre(".", "..", "...", "", "."));
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre(EndsWith(" ./default/logo.assets?version=0")));
}

TEST_F(StartUp, AnUncaughtErrorReachesTheServerAndTheClientGoesOn) {
    reachLogin();
    // Thrown from a deferred call, the error comes out of the client's own loop and not out of the
    // test body. Its number, 7, must arrive in the server's report.
    callLater(0, {this, [] { throw Error("something broke", 7); }});
    settle();
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("something broke"));
    ASSERT_THAT(server.errorReports(), SizeIs(1));
    EXPECT_EQ(server.errorReports()[0].number, 7);
    EXPECT_THAT(server.errorReports()[0].text, HasSubstr("something broke"));
    backEnd.complaints.clear();
    reachLobby();
}

// One way to spoil a file. `name` becomes the end of the test's name, and `line` is a part that
// the single reported error must contain.
struct Damage {
    std::string name;
    std::string file;
    std::function<std::string(const std::string&)> change;
    std::string line;
};

// GoogleTest finds this by its name and prints the case's name in place of the struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

struct DamagedStartUp : StartUp, WithParamInterface<Damage> {};

TEST_P(DamagedStartUp, GivesOneLineNamingTheFileAndNoLogin) {
    damage(GetParam().file, GetParam().change);
    launch();
    clock.advance(20'000);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre(HasSubstr(GetParam().line)));
    EXPECT_NE(scene(), "autorisationScene");
    // Once the connection is up, the line goes to the server too.
    backEnd.complaints.clear();
}

// Names must differ and hold just letters, digits or underscores, as GoogleTest asks of them. In
// the import cycle, ping.xml is replaced by a file that imports allPackets.xml, which leads back
// to ping.xml. The empty pack is checked for the common start of the message, without a reason in
// brackets.
INSTANTIATE_TEST_SUITE_P(
    EachFile, DamagedStartUp,
    Values(Damage{"PackCutShort", "fs.fs",
                  [](const std::string& pack) { return pack.substr(0, pack.size() / 2); },
                  "fs.fs: fs format is corupted (The data ends too early)"},
           Damage{"PackWithTrailingBytes", "fs.fs", [](const std::string& pack) { return pack + "x"; },
                  "fs.fs: fs format is corupted (Bytes follow the last entry)"},
           Damage{"EmptyPack", "fs.fs", [](const std::string&) { return ""; },
                  "fs.fs: fs format is corupted"},
           Damage{"ImportCycle", "client/config/net/packets/ping.xml",
                  [](const std::string&) { return "<beans><import resource='allPackets.xml'/></beans>"; },
                  "Import cycle: ./client/config/net/packets/ping.xml imports "
                  "./client/config/net/packets/allPackets.xml"},
           Damage{"BrokenConfiguration", "client/config/net/netMain.xml",
                  [](const std::string& file) { return file.substr(0, file.size() / 2); },
                  "ioc config loading error: ./client/config/net/netMain.xml"}),
    [](const auto& damage) { return damage.param.name; });

TEST_F(StartUp, ADamagedSettingsFileIsSetAsideAndTheDefaultsServe) {
    // The text breaks off inside a string, so it is not valid JSON. The same bytes must turn up in
    // the file set aside, and the half-read locale must not be taken over.
    const std::string damaged = R"({"locale":"de_D)";
    dataFolder.write("zoltary.json", damaged);
    testing::internal::CaptureStderr();
    reachLogin();
    const std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_THAT(lines, HasSubstr("zoltary.json cannot be read and is kept as "));
    EXPECT_EQ(dataFolder.read("zoltary.json.damaged-1"), damaged);
    EXPECT_THAT(GameSettings::instance().dataBase().locale, IsEmpty());
}

} // namespace
} // namespace zoltary
