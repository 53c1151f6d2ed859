#pragma once

#include "gameui/lobbyscene/shop/ShopPage.h"
#include "tenura/user/PresentData.h"

namespace zoltary {

class PresentFriendsView;
class UserDataEvent;
class UserDataManager;

/// The presents tab of the lobby's shop: a present is picked, confirmed, and then given to a friend.
class ShopPresentsPage : public ShopPage {
public:
    explicit ShopPresentsPage(Link<UserDataManager> userDataManager)
        : userDataManager_(std::move(userDataManager)) {}

    /// Builds the grid anew. Only the presents that the user can afford at this moment take presses.
    void show();
    void close() override;

protected:
    void createChildren() override;

private:
    bool canAfford(const PresentData& present) const;
    void select(const PresentData& present);
    void askForFriend();
    void buyFor(const UserDataEvent& choice);

    Link<UserDataManager> userDataManager_;
    std::shared_ptr<UIComponent> grid_;
    std::shared_ptr<PresentFriendsView> friendsView_;
    PresentData selectedPresent_;
};

} // namespace zoltary
