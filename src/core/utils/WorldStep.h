#pragma once

#include <string>

namespace zoltary {

/// The time step of one frame, in milliseconds unless the name says otherwise.
struct WorldStep {
    double actualTime = 0; ///< Wall clock, since the epoch.
    double time = 0;       ///< Accumulated play time.
    double dt = 0;
    double partOfSecond = 0;

    std::string toString() const;
};

} // namespace zoltary
