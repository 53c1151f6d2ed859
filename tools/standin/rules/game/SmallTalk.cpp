/*
 * Keeps a fixed set of lines for each occasion and lets the caller's random source pick one. The
 * result points into string literals, so it stays valid for the whole run and callers such as Chat
 * can store it without copying.
 */
#include "standin/rules/game/SmallTalk.h"

#include <map>
#include <vector>

namespace standin {

std::string_view smallTalk(Occasion occasion, Random& random) {
    // Every Occasion needs an entry, since the lookup with at throws for a missing one. Lobby and
    // Reply also need at least two different lines each: Chat draws again until the line differs
    // from its last one, and would never finish with a single line.
    static const std::map<Occasion, std::vector<std::string_view>> LINES = {
        {Occasion::Lobby,
         {"Anyone for a quick game? Take a seat and I'll join :)", "Three doubles in a row. Again.",
          "Herkese merhaba!", "Never trade away the last city of a group.",
          "Just won with nothing but the four transport lines :D", "One more game, then tea.",
          "The orange cities are cheap to build on, just saying ;)", "Five seats is where the fun is.",
          "Who keeps building holdings in İstanbul? :(", "Bol şans!",
          "Called the police on the racket. Bad idea.", "Mortgage first, sell your branches last."}},
        {Occasion::Reply, {"Hello! :)", "Good to see you here.", "Take a seat, I'm in!", "Ha, true :D"}},
        {Occasion::Letter,
         {"Thanks for writing! See you at the tables.", "Good to hear from you. Rematch tonight?"}},
        {Occasion::GameStart, {"Good luck, everyone!", "Have fun :)", "Bol şans!", "May the dice be kind."}},
        {Occasion::Tenura, {"A whole group! Do come and visit :D", "Time to build."}},
        {Occasion::HighRent,
         {"Ouch.", "That was my holiday money :(", "Does the room at least have a view?"}},
        {Occasion::Prison, {"I'm innocent!", "At least there is no rent in here."}},
        {Occasion::Accepting, {"Deal!", "A pleasure doing business :)"}},
        {Occasion::Declining, {"No, thank you.", "You'll have to do better than that ;)"}},
        {Occasion::Defeat, {"Good game!", "Well played. Next time :)"}},
    };
    return random.pick(LINES.at(occasion));
}

} // namespace standin
