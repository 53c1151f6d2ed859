/*
 * Shows a user's friends as rows of avatars and reports a pressed one in a USER_SELECT event.
 * show() removes the avatars of the last call and builds new ones, in the container that
 * createChildren() must have made before.
 */
#include "gameui/lobbyscene/shop/PresentFriendsView.h"

#include "tenura/core/events/UserDataEvent.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"
#include "ui/user/NamedAvatar.h"

namespace zoltary {
namespace {

constexpr Point FIRST_AVATAR{10, 35};
constexpr double GAP = 5;
constexpr double NAME_SIZE = 14;
constexpr int FIRST_ROW_LENGTH = 7;
constexpr int LATER_ROW_LENGTH = 6;

} // namespace

void PresentFriendsView::createChildren() {
    setSize(702, 689);
    addChild(createSymbol("info_page_background"));
    avatars_ = addComponent(make<UIComponent>());
    addCloseButton(*this);
}

void PresentFriendsView::show(const UserData& user) {
    avatars_->removeComponents();
    Point place = FIRST_AVATAR;
    int freeInRow = FIRST_ROW_LENGTH;
    for (const auto& friendData : user.friendsList) {
        const auto avatar = avatars_->addComponent(make<NamedAvatar>());
        avatar->nameLabel->setFontSize(NAME_SIZE);
        avatar->show(friendData, false);
        avatar->setPosition(place);
        // The handler holds its own copy of friendData, as the loop's reference does not outlast
        // the pass.
        onPress(avatar,
                {this, [this, friendData] { dispatchEvent(UserDataEvent(USER_SELECT, friendData)); }});

        place.x = avatar->right() + GAP;
        // The first row holds seven avatars and the later ones six, so the eighth avatar starts
        // the second row and the fourteenth the third.
        if (--freeInRow == 0) {
            place = {FIRST_AVATAR.x, avatar->bottom() + GAP};
            freeInRow = LATER_ROW_LENGTH;
        }
    }
}

} // namespace zoltary
