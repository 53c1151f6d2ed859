/*
 * Keeps one user and rebuilds the tiles from his record, on show as well as on the change event.
 */
#include "gameui/lobbyscene/profileWindow/ProfileTilesPage.h"

#include "tenura/core/events/UserDataEvent.h"
#include "ui/Toolkit.h"

namespace zoltary {

void ProfileTilesPage::initialize() {
    describe("game", changeEvent_, {this, &ProfileTilesPage::fill});
}

void ProfileTilesPage::show(std::shared_ptr<UserData> user) {
    user_ = std::move(user);
    scrollToTop();
    fill();
}

void ProfileTilesPage::fill() {
    // The event can arrive before the first show.
    if (!user_)
        return;
    clear();
    addTiles(*user_);
}

void ProfileTilesPage::addProfileTile(const std::shared_ptr<UIComponent>& tile,
                                      std::shared_ptr<UserData> user) {
    // The handler shares ownership, so the user lives at least as long as it does.
    onPress(tile, {this, [user = std::move(user)] {
                       broadcast("game", UserDataEvent(UserDataEvent::SHOW_PROFILE_PAGE, user));
                   }});
    add(tile);
}

} // namespace zoltary
