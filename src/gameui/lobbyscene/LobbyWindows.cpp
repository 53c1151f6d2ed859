#include "gameui/lobbyscene/LobbyWindows.h"

#include "gameui/dialogs/Alert.h"
#include "gameui/dialogs/GameHelpWindow.h"
#include "gameui/lobbyscene/dailyBonus/DailyBonusWindow.h"
#include "gameui/lobbyscene/footerPanel/FooterPanel.h"
#include "gameui/lobbyscene/shop/GoldShop.h"
#include "gameui/lobbyscene/shop/ShopWindow.h"
#include "gameui/lobbyscene/tableMenu/TableMenuView.h"
#include "gameui/lobbyscene/view/PlayerInfoPanel.h"
#include "gameui/settings/SettingsWindow.h"
#include "tenura/core/events/LobbyEvents.h"
#include "ui/Toolkit.h"
#include "ui/scenes/AbstractSceneView.h"

namespace zoltary {

void LobbyWindows::listen(PlayerInfoPanel&, TableMenuView& stakeTabs, FooterPanel&) {
    describe("game", "lobbySettings", {this, &LobbyWindows::showSettings});
    describe("game", "showHelpWindw", {this, &LobbyWindows::showHelp});
    describe("game", "showShopPopup", {this, &LobbyWindows::showShop});
    describe("game", "showGoldShop", {this, [this] { putOnTop(goldShop); }});
    describe("game", DailyBonusEvent::DAILY_BONUS, {this, &LobbyWindows::showDailyBonus});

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

void LobbyWindows::showShop() {
    if (shopWindow->parent())
        return;
    putOnTop(shopWindow);
    shopWindow->show();
}

void LobbyWindows::showDailyBonus(const DailyBonusEvent& bonus) {
    dailyBonusWindow->show(bonus.day, bonus.value);
    putOnTop(dailyBonusWindow);
}

void LobbyWindows::offerVip() {
    Alert::show(lobby_, localized("buyVipMessage"), [this] { showShop(); });
}

} // namespace zoltary
