/*
 * Couples the Clock and the termination signals to Qt's event loop. A single-shot timer is set for
 * the clock's next due moment, and set again after each run and whenever the clock calls its
 * wake-up function. A signal handler only writes to an eventfd, which a socket notifier turns into
 * quit() inside the loop.
 */
#include "platform/device/EventLoop.h"

#include "platform/time/Clock.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zoltary {
namespace {

constexpr double LONGEST_SLEEP = 3'600'000;
constexpr int CONDITION_INTERVAL = 5;

/// Readable once a signal has asked the process to end; writing to it is all that a signal handler may do.
int terminationEvent = -1;

void noteTermination(int) {
    // The signal may arrive between a system call and the check of its errno, which the write
    // could change.
    const int interruptedError = errno;
    eventfd_write(terminationEvent, 1);
    errno = interruptedError;
}

} // namespace

EventLoop::EventLoop() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { runClock(); });
    Clock::instance().setWakeUp([this] { armTimer(); });
    armTimer();

    if (terminationEvent < 0)
        terminationEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    signalNotifier_.setSocket(terminationEvent);
    signalNotifier_.setEnabled(true);
    QObject::connect(&signalNotifier_, &QSocketNotifier::activated, [this] {
        // Reading sets the counter back to zero; otherwise the descriptor would stay readable and
        // the notifier would fire again and again.
        eventfd_t count = 0;
        eventfd_read(terminationEvent, &count);
        quit();
    });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, noteTermination);
}

EventLoop::~EventLoop() {
    Clock::instance().setWakeUp(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int EventLoop::run() {
    // exit() has no effect before the loop runs, so the flag makes an early quit() count.
    return quitting_ ? 0 : QApplication::exec();
}

void EventLoop::quit() {
    quitting_ = true;
    QCoreApplication::exit(0);
}

void EventLoop::processEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool EventLoop::waitUntil(const std::function<bool()>& condition, double timeout,
                          QEventLoop::ProcessEventsFlags flags) {
    const QDeadlineTimer deadline(std::llround(timeout), Qt::PreciseTimer);
    QTimer wakeUp;
    // Wakes the wait below at least every 5 ms; without it, a loop with no events would sleep past
    // the deadline or miss a condition that changes silently.
    wakeUp.start(CONDITION_INTERVAL);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void EventLoop::holdClock(bool held) {
    clockHeld_ = held;
    armTimer();
}

void EventLoop::runClock() {
    Clock::instance().runDue();
    armTimer();
}

void EventLoop::armTimer() {
    const Clock& clock = Clock::instance();
    if (const auto due = clock.nextDue(); due && !clockHeld_)
        timer_.start(static_cast<int>(std::ceil(std::clamp(*due - clock.now(), 0.0, LONGEST_SLEEP))));
    else
        timer_.stop();
}

} // namespace zoltary
