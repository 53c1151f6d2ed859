#pragma once

#include "platform/events/Link.h"

#include <array>

namespace zoltary {

/// The view whose input is off while an answer is awaited.
class ILockableView {
public:
    /// For the view and everything inside it.
    virtual void setInputEnabled(bool enabled) = 0;

protected:
    ~ILockableView() = default;
};

/// Keeps the player from acting on a board that the server has not confirmed yet. Commands lock; the
/// confirmation or the refusal unlocks. The waits are counted: two locks need two answers.
class AppLocker {
public:
    enum Reason {
        WAIT_SELL_RESPONCE,
        WAIT_UPGRADE_RESPONCE,
        WAIT_MORTGAGE_RESPONCE,
        WAIT_REPURCHASE_RESPONCE,
        WAIT_BUY_RESPONCE,
    };

    static AppLocker& instance();

    template <class View>
    void setViewInstance(View* view) {
        view_ = {view, view};
    }

    void lock(Reason reason);
    /// Does nothing without a pending wait of that reason.
    void unlock(Reason reason);
    /// Ends every wait.
    void clear();
    bool isLocked() const { return pending_ != Counters{}; }

private:
    using Counters = std::array<int, WAIT_BUY_RESPONCE + 1>;

    AppLocker() = default;
    void updateView();

    Link<ILockableView> view_;
    Counters pending_{};
};

} // namespace zoltary
