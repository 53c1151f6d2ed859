/*
 * Counts the open waits by reason and, after each change, switches the view's input on only if all
 * counters are zero.
 */
#include "tenura/core/AppLocker.h"

namespace zoltary {

AppLocker& AppLocker::instance() {
    static AppLocker& locker = *new AppLocker;
    return locker;
}

void AppLocker::lock(Reason reason) {
    ++pending_[reason];
    updateView();
}

void AppLocker::unlock(Reason reason) {
    // A count below zero would also differ from the empty counters and keep the input locked.
    if (pending_[reason] == 0)
        return;
    --pending_[reason];
    updateView();
}

void AppLocker::clear() {
    if (!isLocked())
        return;
    pending_ = {};
    updateView();
}

void AppLocker::updateView() {
    if (view_)
        view_->setInputEnabled(!isLocked());
}

} // namespace zoltary
