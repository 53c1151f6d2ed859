/*
 * Runs the client inside a test: it prepares the launch options, walks from the start to the login
 * and the lobby, and turns test calls into pointer and key events. Time moves only when a method
 * advances the clock, so waiting means stepping the clock until a condition holds. Environment
 * variables can change the screen and language or turn on screenshots. Missing texts or sounds and
 * server complaints pile up during the test and are checked in the destructor.
 */
#include "client/support/ClientFixture.h"

#include "app/StartUpAir.h"
#include "client/support/Scenes.h"
#include "core/ioc/Context.h"
#include "platform/display/BitmapData.h"
#include "platform/window/Window.h"
#include "tenura/config/Texts.h"

#include <filesystem>
#include <fstream>

namespace zoltary {
namespace {

// The fallback is for an unset variable. One that is set but empty gives an empty string.
std::string environment(const char* name, const std::string& otherwise = {}) {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

bool wantsWindow(const ClientOptions& options) {
    return options.needsWindow || !environment("ZOLTARY_SCREENSHOTS").empty();
}

LaunchOptions launchOptionsFor(const ClientOptions& options) {
    LaunchOptions launch{.screen = options.screen};
    // The size goes through the parser of the command line, and just the screen is taken from its
    // result.
    if (const std::string size = environment("ZOLTARY_SCREEN"); !size.empty())
        launch.screen = LaunchOptions::parse({"--screen", size}).screen;
    Settings& settings = launch.settings;
    settings.serverHost = "standin.test";
    settings.serverPort = LocalServer::GAME_PORT;
    settings.webServerBaseUrl = settings.facebookHost = settings.facebookMobileHost =
        settings.facebookCanvasHost = LocalServer::WEB_URL;
    settings.sandboxStore = true;
    return launch;
}

} // namespace

ClientFixture::ClientFixture(const ClientOptions& options)
    : PlatformTest(wantsWindow(options) ? Display::Screen : Display::Offscreen, launchOptionsFor(options)),
      window(wantsWindow(options) ? std::make_unique<Window>() : nullptr),
      backEnd(options.server, application.applicationFile("standin/presents")) {
    // Has to be set before launch() creates the client, which picks up its language at the start.
    Texts::defaultLocale = environment("ZOLTARY_LANGUAGE", options.language);
    setDebugWatcher([this](std::string_view line) {
        // A missing picture or symbol throws, but a missing text or sound only says so.
        if (line.starts_with("missing text") || line.starts_with("no sound "))
            missingResources_.emplace_back(line);
    });
}

ClientFixture::~ClientFixture() {
    // The watcher captures this, so it must go before the members that it writes to are destroyed.
    setDebugWatcher(nullptr);
    EXPECT_THAT(missingResources_, testing::IsEmpty());
    EXPECT_THAT(backEnd.complaints, testing::IsEmpty());
}

void ClientFixture::launch() {
    // The flag makes a second call harmless: reachLogin() may follow launch() without adding the
    // client twice.
    if (!std::exchange(isLaunched_, true))
        stage.addChild(make<StartUpAir>());
}

void ClientFixture::reachLogin() {
    launch();
    runUntil([this] { return scene() == "autorisationScene"; });
    settle();
}

void ClientFixture::reachLobby() {
    reachLogin();
    tap(findSymbol("guestbutton_" + Texts::instance().currentLang()));
    runUntil([this] { return scene() == "lobbyScene"; });
    settle();
}

std::string ClientFixture::scene() const {
    return shownScene();
}

void ClientFixture::runUntil(const std::function<bool()>& condition, double limit) {
    constexpr double STEP = 50;
    // The condition is checked before any time passes and once more after the last step. The
    // default limit of 60,000 allows 1200 steps of 50 before the throw.
    for (double waited = 0; !condition(); waited += STEP) {
        if (waited >= limit)
            throw Error("Waited in vain, in the scene \"" + scene() + "\"");
        clock.advance(STEP);
        if (window)
            application.processEvents();
    }
}

void ClientFixture::tap(Point onScreen) {
    stage.pointerDown(onScreen);
    stage.pointerUp(onScreen);
    clock.advance(0);
}

void ClientFixture::drag(Point from, Point to) {
    stage.pointerDown(from);
    // A drag from x 0 to x 100 moves to 50 and then to 100, with two frames after each move.
    for (const double share : {0.5, 1.0}) {
        stage.pointerMove({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
        clock.advanceFrames(2);
    }
    stage.pointerUp(to);
    clock.advance(0);
}

void ClientFixture::pressEnter() {
    stage.keyDown(KeyEvent::ENTER);
    clock.advance(0);
}

void ClientFixture::screenshot(const std::string& name) {
    const std::string folder = environment("ZOLTARY_SCREENSHOTS");
    if (folder.empty())
        return;
    std::filesystem::create_directories(folder);
    // The window exists here, because the same variable made the constructor create one.
    std::ofstream(folder + "/" + name + ".png", std::ios::binary) << toText(window->snapshot()->encodePng());
}

} // namespace zoltary
