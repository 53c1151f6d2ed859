#pragma once

#include "standin/rules/world/Random.h"

#include <string_view>

namespace standin {

enum class Occasion {
    Lobby,
    Reply,
    Letter,
    GameStart,
    Tenura,
    HighRent,
    Prison,
    Accepting,
    Declining,
    Defeat
};

// Something for a computer player to say.
std::string_view smallTalk(Occasion occasion, Random& random);

} // namespace standin
