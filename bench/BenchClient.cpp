/*
 * Starts the client and its server in one process, and drives the client by running its event loop
 * until a condition holds. The constructor sets the environment first, because Qt reads it at its
 * start, then the server, whose port the launch options need, then the application and the window.
 * The server is polled either by a timer on the client's loop or by a thread of its own, and
 * serverTime() reads its processor time accordingly. The destructor joins that thread before the
 * members go.
 */
#include "BenchClient.h"

#include "Measures.h"
#include "app/StartUpAir.h"
#include "client/support/Nodes.h"
#include "client/support/Scenes.h"
#include "core/ioc/Context.h"
#include "platform/display/Stage.h"
#include "platform/events/Errors.h"
#include "tenura/config/Texts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <pthread.h>

namespace zoltary::bench {
namespace {

standin::Millis wallClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::filesystem::path makeFolder() {
    // mkdtemp overwrites the six X's in place, so it gets the string's own buffer, and the path
    // returned is the real one.
    std::string path = std::filesystem::temp_directory_path() / "zoltary-bench-XXXXXX";
    if (!mkdtemp(path.data()))
        throw Error("Cannot make " + path);
    return path;
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// A window on the display, sound to nowhere, and no keyring of whoever runs the benchmark.
std::filesystem::path prepareProcess() {
    // Checked before the folder is made, so that this failure leaves none behind.
    if (!std::getenv("DISPLAY"))
        throw Error("The client's figures need a display: run under Xvfb");
    const std::filesystem::path folder = makeFolder();
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // D-Bus falls back to a socket in XDG_RUNTIME_DIR when the address is unset, so that variable
    // is turned to the new, empty folder too.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    return folder;
}

standin::HostOptions hostOptions() {
    return {.presentsFolder = programFolder() / "standin/presents",
            .rules = {.seed = 5, .ambience = false, .dailyBonus = false, .seatsKeptFor = 1000},
            .log = [](const std::string& line) { logError("server: " + line); }};
}

LaunchOptions launchOptions(const std::filesystem::path& folder, const standin::Host& host) {
    LaunchOptions options{.dataFolder = folder / "data", .screen = ScreenSize{1280, 720}};
    Settings& settings = options.settings;
    settings.serverHost = "127.0.0.1";
    settings.serverPort = host.gamePort();
    settings.webServerBaseUrl = settings.facebookHost = settings.facebookMobileHost =
        settings.facebookCanvasHost = host.webUrl();
    settings.facebookAppId = "standin";
    settings.sandboxStore = true;
    return options;
}

} // namespace

bool isShownSymbol(const std::string& name) {
    try {
        findSymbol(name);
        return true;
    } catch (const Error&) {
        return false;
    }
}

BenchClient::BenchClient(Server where)
    : folder_(prepareProcess()), host_(hostOptions(), wallClock()),
      serverTick_(Timer::Mode::Repeating, 25, {this, [this] {
                                                   // The server runs on the client's own thread here,
                                                   // so this thread's processor time around the poll is
                                                   // the server's share.
                                                   const double before = threadTime();
                                                   host_.poll(wallClock());
                                                   serverTime_ += threadTime() - before;
                                               }}) {
    Texts::defaultLocale = "en_EN";
    application_ = std::make_unique<Application>(launchOptions(folder_, host_));
    window_ = std::make_unique<Window>();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget_ = widget;
    }
    // onPresent is looked up at each frame, so callers may set or clear it while the client runs.
    window_->setPresentWatcher([this] {
        if (onPresent)
            onPresent();
    });
    if (where == Server::OnTheLoop) {
        serverTick_.start();
    } else {
        serverThread_ = std::thread([this] {
            while (!stopping_) {
                host_.wait(25);
                host_.poll(wallClock());
            }
        });
        if (pthread_getcpuclockid(serverThread_.native_handle(), &serverClock_) != 0)
            throw Error("The server's thread has no clock");
    }
    // Added last, when the server's polling and the present watcher are in place.
    Stage::instance().addChild(make<StartUpAir>());
}

BenchClient::~BenchClient() {
    window_->setPresentWatcher(nullptr);
    // The thread sees the flag after its current wait and poll. It must be joined before host_,
    // which it uses, is destroyed.
    stopping_ = true;
    if (serverThread_.joinable())
        serverThread_.join();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

double BenchClient::serverTime() const {
    if (!serverThread_.joinable())
        return serverTime_;
    // The processor clock of the server's thread, in milliseconds: 2 s and 500,000,000 ns give
    // 2500.
    timespec time{};
    clock_gettime(serverClock_, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void BenchClient::runUntil(const std::function<bool()>& condition, double limit) {
    if (!application_->waitUntil(condition, limit))
        throw Error("Waited in vain, in the scene \"" + scene() + "\"");
}

void BenchClient::runFor(double milliseconds) {
    // The condition never holds, so the whole time passes and the result says nothing.
    application_->waitUntil([] { return false; }, milliseconds);
}

std::string BenchClient::scene() const {
    return shownScene();
}

void BenchClient::reachLogin() {
    runUntil([this] { return scene() == "autorisationScene"; });
}

void BenchClient::reachLobby() {
    reachLogin();
    const std::string guest = "guestbutton_" + Texts::instance().currentLang();
    runUntil([&] { return isShownSymbol(guest); });
    runFor(300);
    click(centreOf(findSymbol(guest)));
    runUntil([this] { return scene() == "lobbyScene"; });
}

void BenchClient::click(Point onScreen) {
    const QPointF place(onScreen.x, onScreen.y);
    const QPointF global = widget_->mapToGlobal(place);
    // Posted events are handled only when the loop next runs, and Qt deletes them, so they must
    // come from new. At the release no button is held any more, though the event is still about
    // the left one.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            widget_, new QMouseEvent(type, place, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

void BenchClient::moveMouse(Point onScreen) {
    const QPointF place(onScreen.x, onScreen.y);
    QCoreApplication::postEvent(widget_,
                                new QMouseEvent(QEvent::MouseMove, place, widget_->mapToGlobal(place),
                                                Qt::NoButton, Qt::NoButton, Qt::NoModifier));
}

void BenchClient::tap(Point onScreen) {
    Stage::instance().pointerDown(onScreen);
    Stage::instance().pointerUp(onScreen);
}

} // namespace zoltary::bench
