#pragma once

#include "platform/time/Timer.h"
#include "ui/scenes/AbstractSceneView.h"

namespace zoltary {

class ChatModel;
class ChatViewComponent;
class FooterPanel;
class LobbyWindows;
class PlayerInfoPanel;
class SettingsMini;
class SpriteButton;
class TableMenuView;
class TablesLayer;
class UserDataManager;

/// The whole lobby. It is built a stage at a time behind the login screen, and asks for its scene when it is
/// done. Until then it hears nothing on the bus.
class LobbySceneView : public AbstractSceneView {
public:
    void activate() override;

    bool created = false;
    Link<ChatModel> chatModel;
    // The tables and the chat are there from the start, so that no seat notice and no line is lost.
    std::shared_ptr<TablesLayer> tablesSectionView;
    std::shared_ptr<ChatViewComponent> chatSectionView;
    std::shared_ptr<PlayerInfoPanel> playerInfoPanel;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void initialize() override;
    void layoutChildren() override;

private:
    static constexpr double BUILD_PERIOD = 500;

    void runNextStage();
    void createSections();
    void finishBuild();

    void showStocks();
    void toggleFooter();
    void showFooterState();
    double footerRestingY() const;
    void placeFooterToggle();

    Timer buildTimer_{Timer::Mode::Repeating, BUILD_PERIOD, {this, &LobbySceneView::runNextStage}};
    int createStep_ = 1;
    bool footerMinimized_ = false;
    Link<UserDataManager> userDataManager_;
    std::shared_ptr<TableMenuView> tableMenu_;
    std::shared_ptr<FooterPanel> footerPanel_;
    std::shared_ptr<SpriteButton> chatHide_;
    std::shared_ptr<SettingsMini> settingsMini_;
    std::shared_ptr<LobbyWindows> windows_;
};

} // namespace zoltary
