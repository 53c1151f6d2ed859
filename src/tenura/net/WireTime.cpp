/*
 * Checks moments received as reals and turns deadlines into remaining time.
 */
#include "tenura/net/WireTime.h"

#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace zoltary {

double validTime(double moment) {
    constexpr double FARTHEST_DATE = 8.64e15;
    // NaN fails this comparison too, and so becomes 0.
    return std::abs(moment) <= FARTHEST_DATE ? moment : 0;
}

std::string timeLeftText(double deadline) {
    const double left = validTime(deadline) - Clock::instance().wallTime();
    // Clamped before rounding, so a far deadline gives 2147483647 at most.
    return std::to_string(std::lround(std::clamp<double>(left, -INT32_MAX, INT32_MAX)));
}

} // namespace zoltary
