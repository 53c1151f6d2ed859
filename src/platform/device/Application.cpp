/*
 * Sets up and ends the process around Qt's event loop: it checks the display, copies the launch
 * options into the shared Settings and Device, then makes the EventLoop and passes running,
 * waiting and quitting on to it. The current object is registered as the last step of
 * construction, so instance() throws until then.
 */
#include "platform/device/Application.h"

#include "platform/device/EventLoop.h"
#include "platform/events/Errors.h"
#include "platform/net/HttpDownload.h"

#include <QDir>
#include <QStandardPaths>
#include <xcb/xcb.h>

namespace zoltary {
namespace {

Application* current = nullptr;

/// Qt would end the process on an X display that it cannot reach, advising to reinstall the application.
void checkDisplay() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    if (display.empty() && !wayland && platform.isEmpty())
        throw Error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Another platform named in QT_QPA_PLATFORM, such as "offscreen", needs no X display. The
    // connection is tried only when the variable starts with "xcb", or when DISPLAY alone is set.
    if (!platform.startsWith("xcb") && (wayland || !platform.isEmpty()))
        return;
    // xcb_connect() gives a connection object even on failure, so it is disconnected in both
    // cases.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reached)
        throw Error("the display '" + display + "' cannot be reached");
}

} // namespace

Application& Application::instance() {
    if (!current)
        throw Error("There is no Application");
    return *current;
}

Application::Application(const LaunchOptions& options) {
    // Has to come before the EventLoop is made, because that constructs the QApplication, which
    // connects to the display.
    checkDisplay();

    Settings::instance() = options.settings;
    if (options.screen) {
        Device::instance().platform = Device::Platform::Android;
        Device::instance().screen = *options.screen;
    }

    // The web view draws with a context of its own into the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The name becomes part of AppDataLocation, so it is set before the data folder is worked out
    // below.
    QCoreApplication::setApplicationName("zoltary");
    loop_ = std::make_unique<EventLoop>();

    applicationFolder_ = QCoreApplication::applicationDirPath().toStdString();
    const QDir data(options.dataFolder.empty()
                        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                        : QString::fromStdString(options.dataFolder));
    dataFolder_ = data.absolutePath().toStdString();
    current = this;
}

Application::~Application() {
    // Listeners of EXITING still find the loop and instance() in place, so this comes before
    // either is taken down. After run() has returned it sends nothing more.
    announceExit();
    endHttpDownloads();
    loop_.reset();
    current = nullptr;
}

int Application::run() {
    const int status = loop_->run();
    announceExit();
    return status;
}

void Application::quit() {
    loop_->quit();
}

void Application::processEvents() {
    loop_->processEvents();
}

bool Application::waitUntil(const std::function<bool()>& condition, double timeoutMilliseconds) {
    return loop_->waitUntil(condition, timeoutMilliseconds, QEventLoop::AllEvents);
}

bool Application::blockUntil(const std::function<bool()>& condition, double timeoutMilliseconds) {
    loop_->holdClock(true);
    // The input events left out here are not lost: Qt keeps them for the next round that admits
    // them.
    const bool met = loop_->waitUntil(condition, timeoutMilliseconds, QEventLoop::ExcludeUserInputEvents);
    loop_->holdClock(false);
    return met;
}

std::string Application::applicationFile(std::string_view relativePath) const {
    const QString path = QString::fromStdString(std::string(relativePath.substr(0, relativePath.find('?'))));
    QStringList steps = QDir::cleanPath(path).split('/', Qt::SkipEmptyParts);
    // cleanPath() resolves the inner ".." steps but keeps leading ones, which are dropped here:
    // "../img/./a.png?v=3" becomes "img/a.png" below the application folder.
    steps.removeAll("..");
    return applicationFolder_ + "/" + steps.join('/').toStdString();
}

std::string Application::dataFolder() const {
    const QString folder = QString::fromStdString(dataFolder_);
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dataFolder_;
}

void Application::announceExit() {
    // The flag is set before the event goes out, so a listener that leads back here does not send
    // it twice.
    if (!std::exchange(exitAnnounced_, true))
        runGuarded([this] { dispatchEvent(EXITING); });
}

} // namespace zoltary
