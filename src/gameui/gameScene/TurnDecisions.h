#pragma once

#include "gameui/gameScene/GameModels.h"

#include <string_view>

namespace zoltary {

class GameWindows;
struct AllowedActions;
struct GamePanels;

/// Chooses the controls that the local player sees during his turn, and answers the action panel's buttons.
/// Every outcome is the server's to decide.
class TurnDecisions : public Object {
public:
    TurnDecisions(const GamePanels& panels, GameWindows& windows, const GameModels& models);

    /// What to offer where the local player's token stands. Only the risk panel is not offered twice.
    void updateFieldControlUI();
    void onUpdateActionPanel();
    /// Takes away all that belongs to one turn.
    void onEndTurnEvent();

protected:
    void construct() override;

private:
    void subscribe();
    void wireActions();

    void offerPurchase();
    void offerRisk();
    void onShowJailUI();
    void onShowRecketInfo();
    void onAnswerReceived();
    void onGameOver();
    void refreshActions();
    void enableActions(const AllowedActions& allowed);
    void hideChoices();
    void hideAll();

    void beginExchange();
    void requestDraw();
    void endTurn();

    const GamePanels& panels_;
    GameWindows& windows_;
    GameModels models_;
    /// The longer time for an exchange is granted once a turn.
    bool isExchangeExtendedOnThatTurn_ = false;
    bool isRiskShowsOnThatTurn_ = false;
};

} // namespace zoltary
