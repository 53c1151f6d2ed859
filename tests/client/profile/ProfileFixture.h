/*
 * Presses its way through the lobby to a profile window, the player's own or a friend's, looks
 * things up in whichever one is shown, and can edit the player's account on the server or read
 * what the client holds about a user.
 */
#pragma once

#include "client/support/GameFixture.h"
#include "core/ioc/Context.h"
#include "gameui/lobbyscene/profileWindow/ProfileWindowView.h"
#include "gameui/lobbyscene/view/PlayerInfoPanel.h"
#include "tenura/config/Texts.h"
#include "tenura/user/UserDataManager.h"
#include "ui/controls/BgSpriteButton.h"
#include "ui/user/NamedAvatar.h"
#include "ui/user/PlayerAvatarView.h"

#include <gmock/gmock.h>

namespace zoltary {

class ProfileFixture : public GameFixture {
protected:
    using Packet = standin::Packet;

    static ProfileWindowView& profile() { return findShown<ProfileWindowView>(); }
    // The client must know the user already, as what findUser() returns is dereferenced.
    static UserData& user(standin::UserId id) { return *bean<UserDataManager>()->findUser(id); }
    standin::UserId computer(size_t number) const { return server.computers().at(number); }

    void openOwnProfile() { press(*findShown<PlayerInfoPanel>().avatarView); }
    /// Through the friends page of the own profile. A newcomer's friends are the first three computer
    /// players.
    void openFriend(size_t number) {
        openOwnProfile();
        pressInProfile("profileWindoPage2");
        press(*findAll<NamedAvatar>(profile()).at(number));
    }
    void pressInProfile(std::string_view key) { press(findLabel(localized(key), profile())); }
    void closeProfile() { press(findSymbol("close_button_bg", profile())); }

    void editMe(const std::function<void(standin::Account&)>& change) {
        server.editAccount(me(), change);
        settle();
    }

    /// How many of the tiles stand in each row.
    template <class Tile>
    static std::vector<int> rowsOf(DisplayNode& root) {
        // A tile at x 0 opens a row and the others count towards the latest one, so x values of 0,
        // 90 and 0 give {2, 1}. The first tile found must stand at x 0, since back() needs a row
        // to be there.
        std::vector<int> rows;
        for (const Tile* tile : findAll<Tile>(root)) {
            if (tile->x() == 0)
                rows.push_back(0);
            ++rows.back();
        }
        return rows;
    }
};

} // namespace zoltary
