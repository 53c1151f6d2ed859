#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

#include <array>

namespace zoltary {

class PlayerInfoProfilePage;
class PlayerInfoTopPanel;
class ProfileFriendsPage;
class ProfileMessagesPage;
class ProfilePresentsPage;
class ProfileWindowPageButton;
class SendMessageBox;
class UserData;
class UserDataManager;

/// One user's profile: a header and four tabs. It is made once and filled again for every showing.
class ProfileWindowView : public UIComponent {
public:
    enum Page { STATISTICS, FRIENDS, PRESENTS, MESSAGES, PAGE_COUNT };

    explicit ProfileWindowView(Link<UserDataManager> userDataManager)
        : userDataManager_(std::move(userDataManager)) {}

    /// `isMyPage` tells that the user is the local one; only he has the messages tab.
    void show(std::shared_ptr<UserData> user, bool isMyPage, bool isShowMessages = false);
    /// Takes the compose box that was opened last with it.
    void close();

    const std::shared_ptr<UserData>& user() const { return user_; }
    Page currentPage() const { return currentPage_; }

protected:
    void createChildren() override;

private:
    void createTabs();
    void requestLists();
    void selectPage(Page page);
    void drawPageGround();
    void openSendMessageBox();

    Link<UserDataManager> userDataManager_;
    std::shared_ptr<UserData> user_;
    Page currentPage_ = STATISTICS;

    std::shared_ptr<PlayerInfoTopPanel> playerInfoTopPanel_;
    std::array<std::shared_ptr<ProfileWindowPageButton>, PAGE_COUNT> pageButtons_;
    /// Draws the page's ground and holds the selected page.
    std::shared_ptr<UIComponent> pageHolder_;
    std::shared_ptr<PlayerInfoProfilePage> profilePage_;
    std::shared_ptr<ProfileFriendsPage> friendsPage_;
    std::shared_ptr<ProfilePresentsPage> presentsPage_;
    std::shared_ptr<ProfileMessagesPage> messagesPage_;
    /// The one opened last.
    Link<SendMessageBox> sendMessageBox_;
};

} // namespace zoltary
