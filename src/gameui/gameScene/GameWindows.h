#pragma once

#include "gameui/gameScene/GameModels.h"

#include <string_view>

namespace zoltary {

class DataBusEvent;
class DrawGamePopup;
class ExchangeOfferPopUp;
class FireworksAnimation;
class GameInfoWindow;
class GameSceneView;
class LeaveGamePopup;
class LoseGamePopup;
class ProfileWindowView;
class SettingsWindow;
class ShopPopup;
class UIComponent;
class UserDataEvent;
class WaitingPopUp;
class WinGamePopup;

/// The windows and pop-ups of the game screen. Each is built once, and is on the view only while it is open.
class GameWindows : public Object {
public:
    GameWindows(GameSceneView& view, const GameModels& models);

    void showWaiting();
    void hideWaiting();
    /// Asks, with the text of that key, whether to open the shop.
    void suggestShop(std::string_view hintKey);

    /// The wait box and the offer, which mean nothing once their turn is over.
    void closeTurnPopUps();
    void closeEndOfGame();
    /// A question that is open stays unanswered.
    void closeAll();

protected:
    void construct() override;

private:
    void wireButtons();
    /// On top of all others, in the middle of the view.
    template <class Window>
    Window& open(const std::shared_ptr<Window>& window);

    void showShop();
    void showProfile(const UserDataEvent& request);
    void showWin(const DataBusEvent& amount);
    void showDraw(const DataBusEvent& amount);
    void showLoss();
    void askForDraw();

    GameSceneView& view_;
    GameModels models_;
    std::shared_ptr<SettingsWindow> settingsWindow_;
    std::shared_ptr<GameInfoWindow> gameInfoWindow_;
    std::shared_ptr<WaitingPopUp> waitingPopUp_;
    std::shared_ptr<ExchangeOfferPopUp> exchangeOfferPopUp_;
    std::shared_ptr<WinGamePopup> winGamePopup_;
    std::shared_ptr<DrawGamePopup> drawGamePopup_;
    std::shared_ptr<LoseGamePopup> loseGamePopup_;
    std::shared_ptr<LeaveGamePopup> leaveGamePopup_;
    std::shared_ptr<ShopPopup> shopWindow_;
    std::shared_ptr<ProfileWindowView> profileWindowView_;
    /// A new one for every win; the view owns it.
    Link<FireworksAnimation> fireworks_;
};

} // namespace zoltary
