/*
 * Makes an avatar tile for each entry of the user's friends list and leaves the press handling to
 * addProfileTile.
 */
#include "gameui/lobbyscene/profileWindow/ProfileFriendsPage.h"

#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"
#include "ui/user/NamedAvatar.h"

namespace zoltary {

void ProfileFriendsPage::addTiles(const UserData& user) {
    for (const auto& other : user.friendsList) {
        const auto avatar = make<NamedAvatar>();
        avatar->nameLabel->setFontSize(13);
        avatar->show(other, false);
        addProfileTile(avatar, other);
    }
}

} // namespace zoltary
