/*
 * Owns the windows that open over the game screen and decides when they appear and go. They are
 * made once in construct, and opening one adds it to the view, centres it and then fills it with
 * current data. Presses on the menu and chat buttons and "game" events lead here, while
 * GameSceneView calls the closing methods when the screen is entered or left. Closing takes a
 * window off the view but keeps the object for next time.
 */
#include "gameui/gameScene/GameWindows.h"

#include "gameui/dialogs/Alert.h"
#include "gameui/dialogs/GameHelpWindow.h"
#include "gameui/dialogs/GameInfoWindow.h"
#include "gameui/dialogs/WaitingPopUp.h"
#include "gameui/gameScene/GameSceneView.h"
#include "gameui/gamefield/chat/GameChatView.h"
#include "gameui/gamefield/controls/OtherFunctionsMenu.h"
#include "gameui/gamefield/exchangeUI/ExchangeOfferPopUp.h"
#include "gameui/gamefield/gamePopUps/LeaveGamePopup.h"
#include "gameui/gamefield/gamePopUps/ResultPopups.h"
#include "gameui/lobbyscene/profileWindow/ProfileWindowView.h"
#include "gameui/lobbyscene/shop/ShopPopup.h"
#include "gameui/settings/SettingsWindow.h"
#include "tenura/core/GameData.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/DealCommands.h"
#include "tenura/core/events/UserDataEvent.h"
#include "tenura/soundLib/SoundManager.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/effects/FireworksAnimation.h"

namespace zoltary {
namespace {

/// Where the hints are, which leaves the log and its tabs free.
constexpr Point WAIT_BOX{280, 175};
constexpr Point OFFER{120, 210};
constexpr double OFFER_SCALE = 2;
constexpr Point FIREWORKS{0, 15};

} // namespace

// Only stores its arguments; the windows and handlers follow in construct, which needs the view's
// panels to be built.
GameWindows::GameWindows(GameSceneView& view, const GameModels& models) : view_(view), models_(models) {}

void GameWindows::construct() {
    settingsWindow_ = make<SettingsWindow>(models_.userDataManager);
    gameInfoWindow_ = make<GameInfoWindow>();
    waitingPopUp_ = make<WaitingPopUp>();
    exchangeOfferPopUp_ = make<ExchangeOfferPopUp>(*models_.gameData);
    // Scale and place are set once, as this pop-up is added straight to the view and skips the
    // centring in open().
    exchangeOfferPopUp_->setScale(OFFER_SCALE);
    exchangeOfferPopUp_->setPosition(OFFER);
    winGamePopup_ = make<WinGamePopup>();
    drawGamePopup_ = make<DrawGamePopup>();
    loseGamePopup_ = make<LoseGamePopup>();
    leaveGamePopup_ = make<LeaveGamePopup>(*models_.gameData);
    shopWindow_ = make<ShopPopup>(models_.userDataManager);
    profileWindowView_ = make<ProfileWindowView>(models_.userDataManager);

    wireButtons();
    describe("game", UserDataEvent::SHOW_PROFILE_PAGE, {this, &GameWindows::showProfile});
    describe("game", "showWaiting", {this, &GameWindows::showWaiting});
    describe("game", "showOfferPopUp", {this, [this] { view_.addComponent(exchangeOfferPopUp_)->show(); }});
    // The pop-up is the target itself, so hiding it needs no method here.
    describe("game", "hideOfferPopUp", {exchangeOfferPopUp_.get(), &DisplayNode::removeFromParent});
    describe("game", "showDrawRequest", {this, &GameWindows::askForDraw});
    describe("game", "winGame", {this, &GameWindows::showWin});
    describe("game", "drawGame", {this, &GameWindows::showDraw});
    describe("game", "loseGame", {this, &GameWindows::showLoss});
    describe("game", "closeGame", {this, &GameWindows::closeEndOfGame});
}

// Centres on the view's own area, not on the whole stage with its margins: in 760 by 750, the help
// window of 702 by 689 lands at 29, 30.5. The window comes back by reference so that the caller
// can chain its own show(), whose arguments differ from window to window.
template <class Window>
Window& GameWindows::open(const std::shared_ptr<Window>& window) {
    centreIn(view_.addComponent(window), view_.area());
    return *window;
}

void GameWindows::wireButtons() {
    const OtherFunctionsMenu& menu = *view_.panels.otherFunctionsMenu;
    const GameChatView& chat = *view_.panels.gameChatView;
    // Each function has a button in the side menu and one in the chat; sharing the handler keeps
    // the two alike.
    const auto wire = [](NodeRef inMenu, NodeRef inChat, const Handler& handler) {
        onPress(inMenu, handler);
        onPress(inChat, handler);
    };
    wire(menu.settingsButton, chat.setupButton, {this, [this] { open(settingsWindow_).show(); }});
    // This window belongs to no game screen in particular: opening it adds the shared instance to
    // this view.
    wire(menu.gameHelpButton, chat.helpButton, {this, [this] { open(GameHelpWindow::instance()); }});
    wire(menu.gameInfoButton, chat.gameInfoButton,
         {this, [this] { open(gameInfoWindow_).show(*models_.gameData); }});
    wire(menu.shopButton, chat.shopButton, {this, &GameWindows::showShop});
    wire(menu.leaveGameButton, chat.exitButton, {this, [this] { open(leaveGamePopup_).show(); }});
}

void GameWindows::showShop() {
    // The shop is for players only; without a local player the press does nothing.
    if (!models_.gameData->myPlayerData)
        return;
    const UserData& me = models_.userDataManager->localUser();
    open(shopWindow_).show(me.bonusActive, me.mafiaActive);
}

void GameWindows::showProfile(const UserDataEvent& request) {
    // The request comes over the "game" bus and may arrive while another scene is up, where
    // opening the window here would leave it waiting on a hidden screen.
    if (view_.isActive)
        open(profileWindowView_)
            .show(request.userData, request.userData == models_.userDataManager->myUserData);
}

// Shows the hint as a question and opens the shop on acceptance; showShop checks again for a local
// player at that moment.
void GameWindows::suggestShop(std::string_view hintKey) {
    Alert::show(view_, localized(hintKey), [this] { showShop(); });
}

void GameWindows::askForDraw() {
    // The answers are plain commands, so nothing here keeps track of the request.
    Alert::show(view_, localized("drawRequest"), CommandsManager::execute<DrawAccpetCommand>,
                CommandsManager::execute<DrawRejectCommand>);
}

void GameWindows::showWaiting() {
    // show() restarts the dots on every request, even when the box is already up.
    view_.addComponent(waitingPopUp_)->show();
    waitingPopUp_->setPosition(WAIT_BOX);
}

void GameWindows::hideWaiting() {
    waitingPopUp_->removeFromParent();
}

void GameWindows::showWin(const DataBusEvent& amount) {
    open(winGamePopup_).show(amount.data);
    SoundManager::isntance().play(SoundManager::WIN);
    // Fireworks of an earlier win are taken out first, so two never run at once.
    view_.removeComponent(fireworks_);
    fireworks_ = view_.addComponent(make<FireworksAnimation>());
    // They are added after the pop-up and lie over it; without this they would catch the presses
    // meant for its buttons.
    fireworks_->setTouchable(false);
    fireworks_->setPosition(FIREWORKS);
}

void GameWindows::showDraw(const DataBusEvent& amount) {
    open(drawGamePopup_).show(amount.data);
}

void GameWindows::showLoss() {
    open(loseGamePopup_).show();
    SoundManager::isntance().play(SoundManager::LOSE);
}

// Covers only what belongs to a single turn; results and windows the player opened stay.
void GameWindows::closeTurnPopUps() {
    hideWaiting();
    exchangeOfferPopUp_->removeFromParent();
}

// Runs on the "closeGame" event, on entering the screen and from closeAll, so it must do no harm
// when none of these is open.
void GameWindows::closeEndOfGame() {
    winGamePopup_->close();
    drawGamePopup_->close();
    loseGamePopup_->close();
    leaveGamePopup_->close();
    view_.removeComponent(fireworks_);
}

// Called when the screen is left. The windows are kept for the next game, so any that stayed in
// the view would show up again there.
void GameWindows::closeAll() {
    closeTurnPopUps();
    closeEndOfGame();
    view_.removeComponent(settingsWindow_);
    view_.removeComponent(gameInfoWindow_);
    // The help window and the alert below are shared instances, not members, and so have to be
    // taken out of this view by name.
    view_.removeComponent(GameHelpWindow::instance());
    view_.removeComponent(shopWindow_);
    profileWindowView_->close();
    view_.removeComponent(&Alert::instance());
}

} // namespace zoltary
