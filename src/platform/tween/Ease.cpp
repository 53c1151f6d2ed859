#include "platform/tween/Ease.h"

#include <cmath>

namespace zoltary {
namespace {

/// A ball that is dropped and leaves the ground three more times, each time with half its former speed.
double bounce(double time) {
    // Counted in the time of the first fall, the hops take 1, 1/2 and 1/4.
    double left = time * 2.75;
    if (left < 1)
        return left * left;
    left -= 1;
    double hop = 1;
    for (; hop > 0.25 && left > hop; hop /= 2)
        left -= hop;
    return 1 - left * (hop - left);
}

} // namespace

double eased(Ease ease, double time) {
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::QuadOut:
        return 1 - std::pow(1 - time, 2);
    case Ease::StrongOut:
        return 1 - std::pow(1 - time, 5);
    case Ease::BounceOut:
        return bounce(time);
    }
    return time;
}

} // namespace zoltary
