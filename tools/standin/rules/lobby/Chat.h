#pragma once

#include "standin/rules/lobby/Games.h"

namespace standin {

// The lobby's and the games' chat. A line never goes back to its sender, whose client has shown it already.
class Chat {
public:
    static constexpr int32_t LOBBY = -2;

    Chat(World& world, Games& games);

    // `group` is LOBBY or a game id.
    void say(Account& account, int32_t group, const std::string& text);
    void chooseColor(Account& account, int32_t color);

    // The server's own lines: the client words them from a text key and a name.
    void welcome(const Account& account);
    void announce(const std::string& key, const Account& about);

private:
    int32_t groupOf(UserId user) const;
    void tell(UserId user, const std::string& key, const Account& about);
    void sayAsComputer(Occasion occasion);
    void keepTalking();

    World& world_;
    Games& games_;
    Random random_;
    Timer reply_;
    std::string_view lastLine_;
};

} // namespace standin
