/*
 * Declares a header that is created once and filled by show for one user after another. Its owner
 * connects the message button itself, while the friend and ban buttons are handled inside. The
 * shown user is kept between calls, because presses and language changes need him later.
 */
#pragma once

#include "gameui/lobbyscene/profileWindow/BanTimeSelector.h"
#include "platform/events/Link.h"

namespace zoltary {

class BgButton;
class BgProgress;
class PlayerAvatarView;
class SpriteButton;
class StatusPanel;
class Text;
class UserData;
class UserDataManager;

/// The header of the profile window: who the user is, and what the local user can do about him.
class PlayerInfoTopPanel : public UIComponent {
public:
    explicit PlayerInfoTopPanel(Link<UserDataManager> userDataManager)
        : userDataManager_(std::move(userDataManager)) {}

    void show(std::shared_ptr<UserData> userData, bool isMyPage);
    // Looks in the local user's friends, not in those of the user shown.
    bool containsFriend(int32_t userId) const;

    /// The window opens the compose box.
    std::shared_ptr<SpriteButton> sendMessageButton;

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void createLevel();
    void createButtons();
    void showLevelTitle();
    void setHaveInFriend(bool isHaveInFriend);
    void toggleFriend();
    void openBanDialog(SpriteButton& button, BanTimeSelector::Command command);

    Link<UserDataManager> userDataManager_;
    std::shared_ptr<UserData> userData_;
    // What the friend button's caption currently says; toggleFriend flips it.
    bool isHaveInFriend_ = false;

    std::shared_ptr<PlayerAvatarView> picture_;
    std::shared_ptr<Text> name_;
    std::shared_ptr<BgButton> levelBadge_;
    std::shared_ptr<BgProgress> levelBar_;
    std::shared_ptr<Text> levelTitle_;
    std::shared_ptr<StatusPanel> energyPanel_, moneyPanel_, goldPanel_;
    std::shared_ptr<SpriteButton> addFriendButton_, banButton_, banChatButton_;
    // Shared by both ban buttons, and a child only while it is open.
    std::shared_ptr<BanTimeSelector> banTimeInput_;
};

} // namespace zoltary
