#pragma once

#include "standin/rules/world/World.h"

namespace standin {

// What users see of each other: top lists, friends, presents and avatars.
class Profiles {
public:
    explicit Profiles(World& world) : world_(world) {}

    // All five lists go out, whichever is asked for.
    void sendTopLists(Account& account, int32_t list, int32_t first);
    void sendFriends(Account& account, UserId owner);
    void sendPresents(Account& account, UserId owner);
    // The client sends the same request to add a friend and to remove one.
    void toggleFriend(Account& account, UserId other, int32_t operation);
    void chooseAvatar(Account& account, int32_t avatar, int32_t isUsed);

private:
    World& world_;
};

} // namespace standin
