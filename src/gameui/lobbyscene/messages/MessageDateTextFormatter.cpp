/*
 * Turns a send time into a Turkish phrase for its age, in whole minutes, hours or days.
 */
#include "gameui/lobbyscene/messages/MessageDateTextFormatter.h"

#include "platform/device/Device.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cstdint>

namespace zoltary {

std::string MessageDateTextFormatter::dateToString(double date) {
    // The device's clock may be behind the server's.
    const double age = std::max(0.0, Clock::instance().wallTime() - date);
    // The cast drops the fraction: 90 minutes give "1 saat", and 47 hours give "1 gün".
    const auto ageIn = [age](double unit) { return std::to_string(static_cast<int64_t>(age / unit)); };
    if (age < HOUR)
        return ageIn(MINUTE) + " dakika önce";
    return Device::instance().timeOfDay(date) + "\n(" +
           (age < DAY ? ageIn(HOUR) + " saat" : ageIn(DAY) + " gün") + " önce)";
}

} // namespace zoltary
