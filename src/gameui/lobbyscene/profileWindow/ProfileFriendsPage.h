#pragma once

#include "ui/controls/TileGrid.h"

namespace zoltary {

class UserData;

/// A user's friends. A press on one asks for his profile.
class ProfileFriendsPage : public TileGrid {
public:
    ProfileFriendsPage() : TileGrid({.size = {682, 518}, .columns = 6, .gap = 5, .firstRowColumns = 7}) {}

    void show(std::shared_ptr<UserData> user);

protected:
    void initialize() override;

private:
    void fill();

    std::shared_ptr<UserData> user_;
};

} // namespace zoltary
