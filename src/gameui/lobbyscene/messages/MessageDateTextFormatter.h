#pragma once

#include <string>

namespace zoltary {

struct MessageDateTextFormatter {
    // In milliseconds.
    static constexpr double MINUTE = 60'000;
    static constexpr double HOUR = 60 * MINUTE;
    static constexpr double DAY = 24 * HOUR;

    /// How long ago a message was sent; from an hour on, under its time of day. Turkish in every language.
    static std::string dateToString(double date);
};

} // namespace zoltary
