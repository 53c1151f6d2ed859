/*
 * Turns what the "game" channel announces during a turn into the controls on screen: the action
 * panel, a two-button choice, the risk panel or nothing. After the token's animation is confirmed,
 * or a wait ends, updateFieldControlUI looks at the field beneath the token and either offers its
 * special choice or falls back to onUpdateActionPanel. Button presses go out as commands or
 * broadcasts. Two flags remember what the turn has already used, and onEndTurnEvent clears them.
 * Ending a turn and ending a game both reach that method through the "onTurnEnd" broadcast, so the
 * clean-up exists once.
 */
#include "gameui/gameScene/TurnDecisions.h"

#include "gameui/gameScene/ActionRules.h"
#include "gameui/gameScene/GamePanels.h"
#include "gameui/gameScene/GameWindows.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/controls/DuoController.h"
#include "gameui/gamefield/controls/TurnTimer.h"
#include "gameui/gamefield/exchangeUI/ExchangeFieldsUI.h"
#include "gameui/gamefield/mafiaUI/MafiaFieldUI.h"
#include "gameui/gamefield/riskUI/RiskFieldController.h"
#include "platform/time/Clock.h"
#include "tenura/core/AppLocker.h"
#include "tenura/core/GameConstants.h"
#include "tenura/core/GameData.h"
#include "tenura/core/commands/DealCommands.h"
#include "tenura/core/commands/FieldCommands.h"
#include "tenura/core/commands/TurnCommands.h"
#include "tenura/gamefield/GameField.h"
#include "tenura/soundLib/SoundManager.h"
#include "ui/Toolkit.h"
#include "ui/controls/BgButton.h"

#include <utility>

namespace zoltary {
namespace {

/// Milliseconds, from the token's stop or from a prison notice.
constexpr double TIME_TO_DECIDE = 15'010;

} // namespace

TurnDecisions::TurnDecisions(const GamePanels& panels, GameWindows& windows, const GameModels& models)
    : panels_(panels), windows_(windows), models_(models) {}

// Ends with hideAll, so that no control is offered before an event of the turn calls for it.
void TurnDecisions::construct() {
    subscribe();
    wireActions();
    hideAll();
}

void TurnDecisions::subscribe() {
    // A pick on the board takes effect only with its confirmation, which tells the money before the field.
    describe("game", "moneyChange", {this, [this] { callLater(0, {this, &TurnDecisions::refreshActions}); }});
    // The end of the animation is only reported here. The choice for the field waits for
    // "animationEndReceived".
    describe("game", "turnAnimtaionEnd", {this, [] { CommandsManager::execute<AnimationEndCommand>(); }});
    describe("game", "showTurnTimer", {this, [this] { panels_.turnTimer->show(TIME_TO_DECIDE); }});
    describe("game", "animationEndReceived", {this, &TurnDecisions::updateFieldControlUI});
    describe("game", "hideWaiting", {this, &TurnDecisions::onAnswerReceived});
    // Giving up an exchange or a raid leads back to the action panel, so a cancelled choice does
    // not cost the player his turn.
    for (const char* type : {"updateActionPanel", "cancelExchangeUI", "cancelMafiaUI"})
        describe("game", type, {this, &TurnDecisions::onUpdateActionPanel});
    describe("game", "showJailUI", {this, &TurnDecisions::onShowJailUI});
    describe("game", "onUnjailDice", {this, [this] { panels_.duoChoosePopup->setVisible(false); }});
    describe("game", "jailDice", {this, &TurnDecisions::onUpdateActionPanel});
    describe("game", "showRecketInfo", {this, &TurnDecisions::onShowRecketInfo});
    describe("game", "hideExchangeUI", {this, [this] { panels_.exchangeFieldsView->setVisible(false); }});
    describe("game", "hideMafiaUi", {this, [this] { panels_.raidView->setVisible(false); }});
    describe("game", "onTurnEnd", {this, &TurnDecisions::onEndTurnEvent});
    for (const char* type : {"winGame", "drawGame", "loseGame"})
        describe("game", type, {this, &TurnDecisions::onGameOver});
}

void TurnDecisions::wireActions() {
    const ControlPanel& actions = *panels_.controlPanelView;
    onPress(actions.upgradeButton, {this, [] { broadcast("game", "onUpgradeClick"); }});
    onPress(actions.sellButton, {this, [] { broadcast("game", "onSellClick"); }});
    onPress(actions.mortgageButton, {this, [] { broadcast("game", "onMortgageClick"); }});
    onPress(actions.buyButton, {this, [] { broadcast("game", "onRepurchaseClick"); }});
    onPress(actions.exchangButton, {this, &TurnDecisions::beginExchange});
    onPress(actions.drawButton, {this, &TurnDecisions::requestDraw});
    onPress(actions.endTurnButton, {this, &TurnDecisions::endTurn});
}

// A case that returns leaves its own choice alone on screen, or none; a case that breaks goes on
// to the action panel. Nothing happens for a watcher or during another player's turn. It may run
// more than once on the same field, since onAnswerReceived calls it again.
void TurnDecisions::updateFieldControlUI() {
    PlayerData* me = models_.gameData->myPlayerData;
    if (!me || me != models_.gameData->currentPlayer)
        return;
    hideChoices();

    const Field& field = *models_.gameField->getFieldData(me->currentField);
    switch (field.type) {
    case FieldsTypes::RAID:
    case FieldsTypes::PRISON:
        // A notice follows, which brings its own choice.
        return;
    case FieldsTypes::BONUS2:
        // std::exchange hands back the old flag while setting it. The first call of a turn gets
        // false and offers the risk; a later one gets true and goes on to the action panel.
        // Without the flag the panel would come back after every answer.
        if (!std::exchange(isRiskShowsOnThatTurn_, true))
            return offerRisk();
        break;
    case FieldsTypes::PAYD_BONUS:
        // The shop is only a suggestion, so the action panel still opens.
        if (!me->userData->bonusActive)
            windows_.suggestShop("buyBonusHint");
        break;
    case FieldsTypes::MAFIA:
        if (!me->userData->mafiaActive)
            windows_.suggestShop("buyMafiaHint");
        break;
    case FieldsTypes::CITY:
        // Exactly enough money will do: at a price of 200, a player with 200 gets the offer, while
        // one with 199 goes straight to the action panel.
        if (!field.owner() && me->money >= field.getBuyPrice())
            return offerPurchase();
        break;
    }
    onUpdateActionPanel();
}

void TurnDecisions::offerPurchase() {
    panels_.duoChoosePopup->setStatus<BuyFieldCommand, BuyFieldCancelCommand>(
        localized("controlPanelBuy"), localized("controlPanelBuyCancel"));
    broadcast("game", "showBuyInfo");
}

// Relies on updateFieldControlUI, its caller, having made sure that there is a local player.
void TurnDecisions::offerRisk() {
    panels_.riskFieldController->show(*models_.gameData->myPlayerData);
    panels_.riskFieldController->setVisible(true);
}

void TurnDecisions::onShowJailUI() {
    DuoController& choice = *panels_.duoChoosePopup;
    panels_.controlPanelView->setVisible(false);
    choice.setStatus<UnjailPayCommand, UnjailDiceCommand>(localized("controlPanelPrisonPay"),
                                                          localized("controlPanelPrisonEscape"));
    // The first button is the one that pays. It is set both ways each time, and having exactly
    // BAIL keeps it enabled.
    choice.button1->setDisabled(models_.gameData->myPlayerData->money < GAME_CONSTANTS::BAIL);
}

// Both answers go out as the same command type, unlike the purchase and the prison choice, which
// have a type for each button.
void TurnDecisions::onShowRecketInfo() {
    panels_.duoChoosePopup->setStatus<RecketAnswerCommand, RecketAnswerCommand>(
        localized("controlPanelRecketCallPolice"), localized("controlPanelRecketPay"));
}

// Looks at the field again as if the token had just arrived, which brings back the controls that
// fit after the wait.
void TurnDecisions::onAnswerReceived() {
    windows_.hideWaiting();
    updateFieldControlUI();
}

// The panel is hidden first and shown last, so it appears with its buttons already set for the
// present state of the game. The end-turn button is shown again here because hideAll hides it
// separately.
void TurnDecisions::onUpdateActionPanel() {
    const GameData& game = *models_.gameData;
    // A confirmation may still be on its way when the game is left.
    if (!game.myPlayerData)
        return;
    broadcast("game", "hideUpperPanel");
    hideChoices();

    ControlPanel& actions = *panels_.controlPanelView;
    enableActions(AllowedActions::of(game));
    // Having nothing left counts as well as being in debt: 0 shows the surrender, 1 does not.
    actions.showSurrender(game.myPlayerData->money <= 0);
    actions.endTurnButton->setVisible(true);
    actions.setVisible(true);
}

// Brings the buttons up to date in a panel that is already open. The call is put off by the money
// listener, so the player may be gone or the panel hidden by the time it runs. A hidden panel
// needs no refresh, since onUpdateActionPanel works out the actions anew when it opens.
void TurnDecisions::refreshActions() {
    if (!models_.gameData->myPlayerData || !panels_.controlPanelView->visible())
        return;
    AllowedActions allowed = AllowedActions::of(*models_.gameData);
    // The draw button keeps the state it has. Otherwise a change of money after requestDraw could
    // enable it again and let the player ask twice.
    allowed.draw = !panels_.controlPanelView->drawButton->disabled();
    enableActions(allowed);
}

// Writes all six buttons in both directions, so none keeps a state from an earlier call.
void TurnDecisions::enableActions(const AllowedActions& allowed) {
    const ControlPanel& actions = *panels_.controlPanelView;
    actions.upgradeButton->setDisabled(!allowed.upgrade);
    actions.sellButton->setDisabled(!allowed.sell);
    actions.mortgageButton->setDisabled(!allowed.mortgage);
    actions.buyButton->setDisabled(!allowed.buyBack);
    actions.exchangButton->setDisabled(!allowed.exchange);
    actions.drawButton->setDisabled(!allowed.draw);
}

// Covers the controls that take one another's place. The raid and exchange views are left to
// hideAll, which is why beginExchange can call this just before it shows its own view.
void TurnDecisions::hideChoices() {
    panels_.controlPanelView->setVisible(false);
    panels_.duoChoosePopup->setVisible(false);
    panels_.riskFieldController->setVisible(false);
}

void TurnDecisions::hideAll() {
    hideChoices();
    enableActions({});
    panels_.controlPanelView->endTurnButton->setVisible(false);
    panels_.raidView->setVisible(false);
    panels_.exchangeFieldsView->setVisible(false);
}

void TurnDecisions::beginExchange() {
    // Opening the exchange, cancelling and opening it again in one turn sends the command the
    // first time only; the view opens both times.
    if (!std::exchange(isExchangeExtendedOnThatTurn_, true))
        CommandsManager::execute<ChangeGameStateCommand>(ChangeGameStateCommand::EXCHANGE_STATE);
    broadcast("game", "hideUpperPanel");
    hideChoices();
    panels_.exchangeFieldsView->setVisible(true);
    panels_.exchangeFieldsView->show();
}

// The wait box is opened before the command goes out, so an answer cannot try to close it before
// it is there. The disabled button is also what refreshActions reads back.
void TurnDecisions::requestDraw() {
    panels_.controlPanelView->drawButton->setDisabled(true);
    windows_.showWaiting();
    CommandsManager::execute<DrawRequestCommand>();
}

// The broadcast leads to onEndTurnEvent and puts the board back into its normal state, so the
// controls go without waiting for an answer to the command.
void TurnDecisions::endTurn() {
    broadcast("game", "onTurnEnd");
    CommandsManager::execute<EndTurnCommand>();
}

// Both flags must be cleared here. If one stayed set, the next turn would get no risk panel, or no
// command for its first exchange.
void TurnDecisions::onEndTurnEvent() {
    isExchangeExtendedOnThatTurn_ = isRiskShowsOnThatTurn_ = false;
    models_.gameData->isTurnRecivied = false;
    panels_.turnTimer->hide();
    SoundManager::isntance().stop(SoundManager::TURN);
    hideAll();
    windows_.closeTurnPopUps();
}

// Borrows the clean-up of a turn's end for all three results. It broadcasts rather than calling
// endTurn, so no EndTurnCommand is sent for a game that is over.
void TurnDecisions::onGameOver() {
    // No answer comes any more, and the pop-up with the result must take touches.
    AppLocker::instance().clear();
    broadcast("game", "onTurnEnd");
}

} // namespace zoltary
