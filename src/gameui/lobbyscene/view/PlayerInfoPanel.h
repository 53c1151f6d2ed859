#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class BgProgress;
class EnergyTimer;
class LobbyControlMenu;
class PlayerAvatarView;
class PlayerStatusPanel;
class SpriteButton;
class StatusPanel;
class Text;
class UserData;
class UserDataManager;

/// The lobby's header: a strip with the local user's level, energy and money. His picture and the menu stand
/// outside it, in the margins that the screen leaves beside the square.
class PlayerInfoPanel : public UIComponent {
public:
    explicit PlayerInfoPanel(std::shared_ptr<UserData> userData) : userData_(std::move(userData)) {}

    std::shared_ptr<PlayerAvatarView> avatarView;
    std::shared_ptr<PlayerStatusPanel> playerStatusPanel;
    std::shared_ptr<LobbyControlMenu> lobbyControlMenu;

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void addLevel();
    void addAmounts();
    void refresh();
    void showRank();
    void placePicture(double margin);
    void placeMenu(double margin);

    /// Taken anew at every refresh, since each login makes a new record.
    std::shared_ptr<UserData> userData_;
    Link<UserDataManager> userDataManager_;
    std::shared_ptr<BgProgress> experienceBar_;
    std::shared_ptr<SpriteButton> levelStar_;
    std::shared_ptr<Text> rankTitle_;
    std::shared_ptr<EnergyTimer> energyTimer_;
    std::shared_ptr<StatusPanel> energy_;
    std::shared_ptr<StatusPanel> gameMoney_;
    std::shared_ptr<StatusPanel> gold_;
};

} // namespace zoltary
