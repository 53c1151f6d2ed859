#pragma once

// For the platform's own sources only.

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>

namespace zoltary {

/// Qt's application, with the clock and the termination signals hooked into its loop. It sleeps while nothing
/// is due.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    int run();
    void quit();
    void processEvents();
    bool waitUntil(const std::function<bool()>& condition, double timeout,
                   QEventLoop::ProcessEventsFlags flags);
    void holdClock(bool held);

private:
    void runClock();
    void armTimer();

    char programName_[8] = "zoltary";
    char* arguments_[2] = {programName_, nullptr};
    int argumentCount_ = 1;
    QApplication application_{argumentCount_, arguments_};
    QTimer timer_;
    QSocketNotifier signalNotifier_{QSocketNotifier::Read};
    bool clockHeld_ = false;
    bool quitting_ = false;
};

} // namespace zoltary
