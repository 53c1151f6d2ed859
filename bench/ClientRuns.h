#pragma once

namespace zoltary::bench {

/// Each runs the client in this process and prints its figures. Start-up is timed from `spawnedAt`, on the
/// monotonic clock, and then the idle lobby and presses in it.
void runStart(double spawnedAt);
/// A game of five, a bare frame, and the memory after a row of short games.
void runGame();

} // namespace zoltary::bench
