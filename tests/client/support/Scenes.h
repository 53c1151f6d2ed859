#pragma once

#include <string>

namespace zoltary {

/// The bean id of the scene that is shown; empty before the first.
std::string shownScene();

/// Asks for the first seat of the first game-money table with that many seats. Throws when the lobby has
/// none.
void sitAtATableOf(int seats);

} // namespace zoltary
