#pragma once

#include "platform/device/Application.h"
#include "platform/display/Geometry.h"
#include "platform/time/Timer.h"
#include "platform/window/Window.h"
#include "standin/hosts/Host.h"

#include <atomic>
#include <ctime>
#include <filesystem>
#include <thread>

class QWidget;

namespace zoltary::bench {

/// Whether a symbol of that name is shown now.
bool isShownSymbol(const std::string& name);

/// The real client in a real window, on the real clock, against the stand-in server in this process on
/// loopback sockets. The processor time that the server takes is counted apart, so that it can be left out of
/// the client's figures.
class BenchClient : public Object {
public:
    /// On the client's event loop the server can be arranged from there; on a thread of its own it leaves the
    /// client's loop alone, but may then only be reached through the sockets.
    enum class Server { OnTheLoop, OnAThread };

    explicit BenchClient(Server where = Server::OnTheLoop);
    ~BenchClient() override;

    /// Lets the event loop run until the condition holds; throws Error after that many milliseconds.
    void runUntil(const std::function<bool()>& condition, double limit = 60'000);
    void runFor(double milliseconds);

    /// The bean id of the scene that is shown; empty before the first.
    std::string scene() const;
    void reachLogin();
    void reachLobby();

    /// Presses and releases the mouse through the window's own input path, as the system would.
    void click(Point onScreen);
    void moveMouse(Point onScreen);
    /// Straight to the stage, for arranging a situation.
    void tap(Point onScreen);

    /// Only with Server::OnTheLoop.
    standin::Server& server() { return host_.server(); }
    standin::UserId me() { return server().signedIn().at(0); }
    /// Processor milliseconds spent in the server so far.
    double serverTime() const;

    /// Runs after each frame that has been put on the screen.
    std::function<void()> onPresent;

    Window& window() { return *window_; }

private:
    std::filesystem::path folder_;
    standin::Host host_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Window> window_;
    QWidget* widget_ = nullptr;
    Timer serverTick_;
    double serverTime_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread serverThread_;
    clockid_t serverClock_{};
};

} // namespace zoltary::bench
