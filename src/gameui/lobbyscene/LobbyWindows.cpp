#include "gameui/lobbyscene/LobbyWindows.h"

#include "gameui/dialogs/Alert.h"
#include "gameui/dialogs/GameHelpWindow.h"
#include "gameui/lobbyscene/footerPanel/FooterPanel.h"
#include "gameui/lobbyscene/tableMenu/TableMenuView.h"
#include "gameui/lobbyscene/view/PlayerInfoPanel.h"
#include "gameui/settings/SettingsWindow.h"
#include "ui/Toolkit.h"
#include "ui/scenes/AbstractSceneView.h"

namespace zoltary {

void LobbyWindows::listen(PlayerInfoPanel&, TableMenuView& stakeTabs, FooterPanel&) {
    describe("game", "lobbySettings", {this, &LobbyWindows::showSettings});
    describe("game", "showHelpWindw", {this, &LobbyWindows::showHelp});

    stakeTabs.addEventListener(TableMenuView::CANCEL, {this, &LobbyWindows::offerVip});
}

void LobbyWindows::putOnTop(const std::shared_ptr<UIComponent>& window) {
    centreIn(lobby_.addComponent(window), lobby_.area());
}

void LobbyWindows::showSettings() {
    putOnTop(settingsWindow);
    settingsWindow->show();
}

void LobbyWindows::showHelp() {
    if (lobby_.isActive)
        putOnTop(helpWindow);
}

void LobbyWindows::offerVip() {
    Alert::show(lobby_, localized("buyVipMessage"), [] { broadcast("game", "showShopPopup"); });
}

} // namespace zoltary
