#pragma once

#include <string>

namespace zoltary {

// Moments travel as reals, in milliseconds since the epoch.

/// The moment itself, or 0 for what is no number or no date.
double validTime(double moment);

/// The milliseconds left by the device's clock, as decimal text that fits 32 bits. Negative once it has
/// passed.
std::string timeLeftText(double deadline);

} // namespace zoltary
