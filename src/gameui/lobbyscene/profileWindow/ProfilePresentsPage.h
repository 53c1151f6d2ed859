#pragma once

#include "gameui/lobbyscene/profileWindow/ProfileTilesPage.h"

namespace zoltary {

/// The presents that a user received. A press on one asks for its sender's profile.
class ProfilePresentsPage : public ProfileTilesPage {
public:
    ProfilePresentsPage() : ProfileTilesPage({.size = {645, 479}, .columns = 6}, "updatePresentsList") {}

protected:
    void addTiles(const UserData& user) override;
};

} // namespace zoltary
