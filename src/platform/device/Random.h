#pragma once

#include <cstdint>

namespace zoltary {

/// From 0 up to but not including 1. For looks and cache busters, never for a secret.
double randomFraction();
/// From 0 up to but not including `bound`; 0 when the bound is not positive.
int randomBelow(int bound);
/// Makes the two functions above repeat the same numbers.
void seedRandom(uint32_t seed);

/// From 0 up to but not including `bound`, drawn from the system's cryptographic generator.
uint32_t secureRandomBelow(uint32_t bound);

} // namespace zoltary
