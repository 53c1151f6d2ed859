#pragma once

#include "ui/controls/TileGrid.h"

namespace zoltary {

class UserData;

/// The presents that a user received. A press on one asks for its sender's profile.
class ProfilePresentsPage : public TileGrid {
public:
    ProfilePresentsPage() : TileGrid({.size = {645, 479}, .columns = 6}) {}

    void show(std::shared_ptr<UserData> user);

protected:
    void initialize() override;

private:
    void fill();

    std::shared_ptr<UserData> user_;
};

} // namespace zoltary
