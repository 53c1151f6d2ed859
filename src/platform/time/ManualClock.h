#pragma once

namespace zoltary {

/// Takes the place of real time for the rest of the process: the clock moves only when told to.
class ManualClock {
public:
    /// `wallTime` is the moment at which it starts, in milliseconds since the epoch.
    explicit ManualClock(double wallTime = 1'800'000'000'000);

    /// Runs every timer and frame of that stretch, each at its own moment. With 0, runs what is due now.
    void advance(double milliseconds);
    void advanceFrames(int count);
};

} // namespace zoltary
