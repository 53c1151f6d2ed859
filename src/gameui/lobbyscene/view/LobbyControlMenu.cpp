#include "gameui/lobbyscene/view/LobbyControlMenu.h"

#include "core/ioc/Context.h"
#include "core/net/ConnectionManager.h"
#include "core/utils/FlashVars.h"
#include "gameui/webView/LogOut.h"
#include "gameui/webView/StageWebViewController.h"
#include "tenura/lobby/ChatModel.h"
#include "ui/Toolkit.h"

namespace zoltary {

namespace {

constexpr double BUTTON_SCALE = 2.4;
constexpr double GAP = 10;

void showLoginScene() {
    broadcast("global", DataBusEvent("sceneChange", "autorisationScene"));
}

} // namespace

void LobbyControlMenu::describeClass(ClassBuilder<LobbyControlMenu>& type) {
    type.injected(&LobbyControlMenu::connectionManager);
}

void LobbyControlMenu::createChildren() {
    setMouseEnabled(false);
    openProfileButton = make<BgSpriteButton>("buttonProfile");
    helpButton = addButton("buttonQuestion", 0, 0, askFor("showHelpWindw"));
    exitButton = addButton("buttonExit", 1, 0, {this, &LobbyControlMenu::exit});
    refillButton = addButton("buttonAddMoney", 0, 1, askFor("showGoldShop"));
    magazineButton = addButton("buttonShop", 1, 1, askFor("showShopPopup"));
    viewCurrentGames = addButton("buttonObserve", 0, 2, askFor("showCurrentGamesWindow"));
    buttonSettings = addButton("buttonSettings", 1, 2, askFor("lobbySettings"));

    const Rect last = frameOf(buttonSettings);
    setSize(last.right(), last.bottom());
}

std::shared_ptr<BgSpriteButton> LobbyControlMenu::addButton(const std::string& symbol, int column, int row,
                                                            Handler action) {
    const auto button = addComponent(make<BgSpriteButton>(symbol));
    button->setScale(BUTTON_SCALE);
    const Rect frame = frameOf(button);
    button->setPosition(column * (frame.width + GAP), row * (frame.height + GAP));
    onPress(button, std::move(action));
    return button;
}

Handler LobbyControlMenu::askFor(std::string_view request) const {
    return {this, [request] { broadcast("game", request); }};
}

void LobbyControlMenu::exit() {
    if (!connectionManager)
        inject(*this);
    // The protocol has no logout: the login screen gets a fresh connection.
    connectionManager->connect();
    bean<ChatModel>()->clear();
    if (FlashVars::isGuest)
        return showLoginScene();

    exitButton->setMouseInteraction(false);
    const auto logOut = StageWebViewController::intance().getWebView<LogOut>();
    logOut->addEventListener(Event::COMPLETE, {this, &LobbyControlMenu::onLoggedOut});
    logOut->execute();
}

void LobbyControlMenu::onLoggedOut(const Event& event) {
    event.target()->removeEventListener(Event::COMPLETE, {this, &LobbyControlMenu::onLoggedOut});
    showLoginScene();
    exitButton->setMouseInteraction(true);
}

} // namespace zoltary
