/*
 * Builds the lobby's view in numbered stages, so that the work is spread over several calls.
 * createChildren() runs one stage and starts the timer, and createStep_ keeps the place in the
 * order from call to call. createSections() makes the shared objects that later stages use, and
 * finishBuild() marks the view as created, lays it out and shows it.
 */
#include "gameui/lobbyscene/LobbySceneView.h"

#include "core/broadcasting/Bus.h"
#include "core/ioc/Context.h"
#include "gameui/dialogs/GameHelpWindow.h"
#include "gameui/lobbyscene/LobbyWindows.h"
#include "gameui/lobbyscene/chatLayer/ChatViewComponent.h"
#include "gameui/lobbyscene/dailyBonus/DailyBonusWindow.h"
#include "gameui/lobbyscene/footerPanel/FooterPanel.h"
#include "gameui/lobbyscene/gamesPreview/GamePreviewWindow.h"
#include "gameui/lobbyscene/profileWindow/ProfileWindowView.h"
#include "gameui/lobbyscene/shop/GoldShop.h"
#include "gameui/lobbyscene/shop/ShopWindow.h"
#include "gameui/lobbyscene/table/TablesLayer.h"
#include "gameui/lobbyscene/tableMenu/TableMenuView.h"
#include "gameui/lobbyscene/view/PlayerInfoPanel.h"
#include "gameui/lobbyscene/view/SettingsMini.h"
#include "gameui/settings/SettingsWindow.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/lobby/TableLayerModel.h"
#include "tenura/net/events/GameStartListeners.h"
#include "tenura/user/UserDataManager.h"
#include "ui/controls/SpriteButton.h"
#include "ui/gpuUi/GpuController.h"

namespace zoltary {

void LobbySceneView::createChildren() {
    runNextStage();
    buildTimer_.start();
}

void LobbySceneView::runNextStage() {
    // The step is raised as it is read, so a call that finds 3 matches no case, builds nothing and
    // still moves on to 4. Once 13 has run, a further call does nothing.
    switch (createStep_++) {
    case 1:
        createSections();
        break;
    case 2:
        chatHide_ = make<SpriteButton>("toplist_hide_button", "", boldFormat(11, 0xFFFFFF));
        showFooterState();
        break;
    // Stages such as this one read userDataManager_ or windows_, which createSections() sets, so
    // they must stay after it.
    case 4:
        playerInfoPanel = make<PlayerInfoPanel>(userDataManager_->myUserData);
        break;
    case 5:
        tableMenu_ = make<TableMenuView>(userDataManager_);
        break;
    case 6:
        // The help window is a shared instance, while the other windows are made anew for this
        // view.
        windows_->helpWindow = GameHelpWindow::instance();
        break;
    case 7:
        windows_->friendProfileWindowView = make<ProfileWindowView>(userDataManager_);
        windows_->profileWindowView = make<ProfileWindowView>(userDataManager_);
        break;
    case 8:
        windows_->gamePreviewWindow = make<GamePreviewWindow>(userDataManager_);
        break;
    case 9:
        windows_->dailyBonusWindow = make<DailyBonusWindow>();
        break;
    case 10:
        windows_->goldShop = make<GoldShop>(userDataManager_);
        break;
    case 11:
        settingsMini_ = make<SettingsMini>();
        break;
    case 12:
        windows_->shopWindow = make<ShopWindow>(userDataManager_);
        break;
    case 13:
        // The timer stops in this stage, so a new stage has to be numbered before it.
        buildTimer_.stop();
        finishBuild();
        break;
    }
}

void LobbySceneView::createSections() {
    // These two are fetched first because the sections and windows below are given them.
    userDataManager_ = bean<UserDataManager>();
    chatModel = bean<ChatModel>();
    footerPanel_ = make<FooterPanel>();
    tablesSectionView = make<TablesLayer>(bean<TableLayerModel>(), 635, 200);
    chatSectionView = make<ChatViewComponent>(chatModel, userDataManager_, 635, 300);
    windows_ = make<LobbyWindows>(*this, userDataManager_);
    windows_->settingsWindow = make<SettingsWindow>(userDataManager_);
}

void LobbySceneView::finishBuild() {
    // LobbyScene::isBuilt() answers true from here on, although the layout calls below are still
    // to come.
    created = true;
    updateDisplayList();
    initialize();
    onResize();
    showStocks();

    GpuController::instance().hideLogo();
    GpuController::instance().setSecondBackgroundVisible(true);
    // A restored game leaves this announcement out, so a listener cannot count on it for every
    // finished build.
    if (!ObserveGameInfoEventListener::gameRestored)
        broadcast("global", DataBusEvent("sceneChange", "lobbyScene"));
}

} // namespace zoltary
