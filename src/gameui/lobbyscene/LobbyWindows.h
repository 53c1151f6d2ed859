#pragma once

#include "platform/events/Link.h"
#include "platform/events/Object.h"

namespace zoltary {

class AbstractSceneView;
class DailyBonusEvent;
class DailyBonusWindow;
class FooterPanel;
class GameHelpWindow;
class GamePreviewWindow;
class GoldShop;
class PlayerInfoPanel;
class ProfileWindowView;
class SettingsWindow;
class ShopWindow;
class TableMenuView;
class UIComponent;
class UserDataEvent;
class UserDataManager;

/// The windows of the lobby, and what opens them. Each is made once, by the lobby's build, and filled anew at
/// every opening; an open one stays on the lobby while a game is shown.
class LobbyWindows : public Object {
public:
    LobbyWindows(AbstractSceneView& lobby, Link<UserDataManager> userDataManager)
        : lobby_(lobby), userDataManager_(std::move(userDataManager)) {}

    /// Call it when all the windows are there.
    void listen(PlayerInfoPanel& header, TableMenuView& stakeTabs, FooterPanel& footer);

    std::shared_ptr<SettingsWindow> settingsWindow;
    std::shared_ptr<GameHelpWindow> helpWindow;
    std::shared_ptr<ShopWindow> shopWindow;
    std::shared_ptr<GoldShop> goldShop;
    std::shared_ptr<DailyBonusWindow> dailyBonusWindow;
    std::shared_ptr<GamePreviewWindow> gamePreviewWindow;
    /// For the local user, and for everybody else.
    std::shared_ptr<ProfileWindowView> profileWindowView;
    std::shared_ptr<ProfileWindowView> friendProfileWindowView;

private:
    void putOnTop(const std::shared_ptr<UIComponent>& window);

    void showSettings();
    void showHelp();
    void showShop();
    void showDailyBonus(const DailyBonusEvent& bonus);
    void showGames();
    void showProfile(const UserDataEvent& request);
    void showOwnProfile(bool isShowMessages);
    void offerVip();

    AbstractSceneView& lobby_;
    Link<UserDataManager> userDataManager_;
};

} // namespace zoltary
