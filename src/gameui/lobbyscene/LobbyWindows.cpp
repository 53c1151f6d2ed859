/*
 * Opens the lobby's windows in answer to events on the "game" bus, to presses in the header and to
 * events from the stake tabs, the game preview and the footer. listen() ties these sources to the
 * private methods, which fill a window and pass it to putOnTop() to be added and centred. Profile
 * requests from different places meet in showProfile(), which picks between the local user's
 * window and the one for others.
 */
#include "gameui/lobbyscene/LobbyWindows.h"

#include "gameui/dialogs/Alert.h"
#include "gameui/dialogs/GameHelpWindow.h"
#include "gameui/lobbyscene/dailyBonus/DailyBonusWindow.h"
#include "gameui/lobbyscene/footerPanel/FooterPanel.h"
#include "gameui/lobbyscene/gamesPreview/GamePreviewWindow.h"
#include "gameui/lobbyscene/profileWindow/ProfileWindowView.h"
#include "gameui/lobbyscene/shop/GoldShop.h"
#include "gameui/lobbyscene/shop/ShopWindow.h"
#include "gameui/lobbyscene/tableMenu/TableMenuView.h"
#include "gameui/lobbyscene/view/LobbyControlMenu.h"
#include "gameui/lobbyscene/view/PlayerInfoPanel.h"
#include "gameui/settings/SettingsWindow.h"
#include "tenura/core/events/LobbyEvents.h"
#include "tenura/core/events/UserDataEvent.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/scenes/AbstractSceneView.h"
#include "ui/user/LetterIcon.h"
#include "ui/user/PlayerAvatarView.h"

namespace zoltary {

void LobbyWindows::listen(PlayerInfoPanel& header, TableMenuView& stakeTabs, FooterPanel& footer) {
    describe("game", "lobbySettings", {this, &LobbyWindows::showSettings});
    describe("game", "showHelpWindw", {this, &LobbyWindows::showHelp});
    describe("game", "showShopPopup", {this, &LobbyWindows::showShop});
    describe("game", "showGoldShop", {this, [this] { putOnTop(goldShop); }});
    describe("game", DailyBonusEvent::DAILY_BONUS, {this, &LobbyWindows::showDailyBonus});
    describe("game", "showCurrentGamesWindow", {this, &LobbyWindows::showGames});
    describe("game", UserDataEvent::SHOW_PROFILE_PAGE, {this, &LobbyWindows::showProfile});

    // A cancel from the tabs and one from the game preview lead to the same VIP offer.
    stakeTabs.addEventListener(TableMenuView::CANCEL, {this, &LobbyWindows::offerVip});
    gamePreviewWindow->addEventListener(GamePreviewWindow::CANCEL, {this, &LobbyWindows::offerVip});
    footer.addEventListener(FooterPanel::SELECT_USER, {this, &LobbyWindows::showProfile});

    const Handler showStatistics{this, [this] { showOwnProfile(false); }};
    onPress(header.avatarView, showStatistics);
    onPress(header.lobbyControlMenu->openProfileButton, showStatistics);
    // The letter box belongs to the avatar, which has a press handler of its own. Without the
    // stop, the press could go on to that handler, and the profile would be shown again without
    // its messages.
    onPress(header.avatarView->letterBox, {this, [this](const Event& press) {
                                               press.stopPropagation();
                                               showOwnProfile(true);
                                           }});
}

void LobbyWindows::putOnTop(const std::shared_ptr<UIComponent>& window) {
    centreIn(lobby_.addComponent(window), lobby_.area());
}

void LobbyWindows::showSettings() {
    putOnTop(settingsWindow);
    settingsWindow->show();
}

void LobbyWindows::showHelp() {
    // The request comes over the bus, so it can arrive while the lobby is not the active scene; it
    // is then dropped, not kept for later.
    if (lobby_.isActive)
        putOnTop(helpWindow);
}

void LobbyWindows::showShop() {
    // A shop that is already on display is left as it is, so a second request neither adds it nor
    // calls its show() again.
    if (shopWindow->parent())
        return;
    putOnTop(shopWindow);
    shopWindow->show();
}

void LobbyWindows::showDailyBonus(const DailyBonusEvent& bonus) {
    // Filled before it is added: show() writes into the day cells and the footer, so the window's
    // children must exist by then even though it is not yet on the lobby.
    dailyBonusWindow->show(bonus.day, bonus.value);
    putOnTop(dailyBonusWindow);
}

void LobbyWindows::showGames() {
    gamePreviewWindow->show();
    putOnTop(gamePreviewWindow);
}

void LobbyWindows::showProfile(const UserDataEvent& request) {
    if (!lobby_.isActive)
        return;
    // The local user's own entry, picked in a top list or in the chat, leads to the same window as
    // the header's avatar. The other window is left for everybody else.
    if (request.userData == userDataManager_->myUserData)
        return showOwnProfile(false);
    putOnTop(friendProfileWindowView);
    friendProfileWindowView->show(request.userData, false);
}

void LobbyWindows::showOwnProfile(bool isShowMessages) {
    putOnTop(profileWindowView);
    profileWindowView->show(userDataManager_->myUserData, true, isShowMessages);
}

void LobbyWindows::offerVip() {
    // The callback goes through showShop(), so it does nothing more if the shop has been opened in
    // the meantime.
    Alert::show(lobby_, localized("buyVipMessage"), [this] { showShop(); });
}

} // namespace zoltary
