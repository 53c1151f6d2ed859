#pragma once

#include "core/datavalue/ObjectProxy.h"
#include "platform/time/Timer.h"

namespace zoltary {

/// Gathers the changes of a time window, opened by the first of them, into one announcement.
class LazyProxy : public ObjectProxy {
public:
    explicit LazyProxy(double updateInterval = 500)
        : timer_(Timer::Mode::Once, updateInterval, {this, &LazyProxy::update}) {}

    void markField(std::string_view name) override {
        changedFields.emplace(name);
        timer_.start();
    }

    double updateInterval() const { return timer_.delay(); }

    /// Another interval cancels an open window; its names wait for the next one.
    void setUpdateInterval(double milliseconds) {
        if (milliseconds == timer_.delay())
            return;
        timer_.stop();
        timer_.setDelay(milliseconds);
    }

private:
    Timer timer_;
};

} // namespace zoltary
