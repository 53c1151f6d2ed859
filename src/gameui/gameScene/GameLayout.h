#pragma once

namespace zoltary {

struct GamePanels;

/// Places the panels of the game screen. The origin is the top-left corner of the square: the left margin
/// has negative x, and the right one begins at 760.
struct GameLayout {
    static void arrange(const GamePanels& panels);
};

} // namespace zoltary
