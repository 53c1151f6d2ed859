#include "platform/device/Random.h"

#include <QRandomGenerator>

namespace zoltary {
namespace {

QRandomGenerator& generator() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace

double randomFraction() {
    return generator().generateDouble();
}

int randomBelow(int bound) {
    return bound > 0 ? generator().bounded(bound) : 0;
}

void seedRandom(uint32_t seed) {
    generator().seed(seed);
}

uint32_t secureRandomBelow(uint32_t bound) {
    // Only the 64-bit form draws again in place of rounding, and so favours no value.
    return bound > 0 ? static_cast<uint32_t>(QRandomGenerator::system()->bounded(quint64{bound})) : 0;
}

} // namespace zoltary
