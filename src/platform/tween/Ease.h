#pragma once

namespace zoltary {

enum class Ease { Linear, QuadOut, StrongOut, BounceOut };

/// How far along its way a value is when that share of the time, from 0 to 1, has passed.
double eased(Ease ease, double time);

} // namespace zoltary
