#include "gameui/lobbyscene/profileWindow/ProfileFriendsPage.h"

#include "tenura/core/events/UserDataEvent.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"
#include "ui/user/NamedAvatar.h"

namespace zoltary {

void ProfileFriendsPage::initialize() {
    describe("game", "updateFriendsList", {this, &ProfileFriendsPage::fill});
}

void ProfileFriendsPage::show(std::shared_ptr<UserData> user) {
    user_ = std::move(user);
    scrollToTop();
    fill();
}

void ProfileFriendsPage::fill() {
    if (!user_)
        return;
    clear();
    for (const auto& other : user_->friendsList) {
        const auto avatar = make<NamedAvatar>();
        avatar->nameLabel->setFontSize(13);
        avatar->show(other, false);
        onPress(avatar, {this, [other] {
                             broadcast("game", UserDataEvent(UserDataEvent::SHOW_PROFILE_PAGE, other));
                         }});
        add(avatar);
    }
}

} // namespace zoltary
