#pragma once

#include "gameui/lobbyscene/profileWindow/ProfileTilesPage.h"

namespace zoltary {

/// A user's friends. A press on one asks for his profile.
class ProfileFriendsPage : public ProfileTilesPage {
public:
    ProfileFriendsPage()
        : ProfileTilesPage({.size = {682, 518}, .columns = 6, .gap = 5, .firstRowColumns = 7},
                           "updateFriendsList") {}

protected:
    void addTiles(const UserData& user) override;
};

} // namespace zoltary
