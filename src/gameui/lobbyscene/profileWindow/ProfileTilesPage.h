#pragma once

#include "ui/controls/TileGrid.h"

namespace zoltary {

class UserData;

/// A page of tiles made from one user's record, made again whenever the record's list changes.
class ProfileTilesPage : public TileGrid {
public:
    void show(std::shared_ptr<UserData> user);

protected:
    /// The event on "game" that says that the list has changed.
    ProfileTilesPage(const Layout& layout, std::string_view changeEvent)
        : TileGrid(layout), changeEvent_(changeEvent) {}

    void initialize() override;
    virtual void addTiles(const UserData& user) = 0;
    /// A press on the tile asks for the profile of the user it stands for.
    void addProfileTile(const std::shared_ptr<UIComponent>& tile, std::shared_ptr<UserData> user);

private:
    void fill();

    std::string_view changeEvent_;
    std::shared_ptr<UserData> user_;
};

} // namespace zoltary
