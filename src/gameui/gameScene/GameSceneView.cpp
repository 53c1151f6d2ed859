/*
 * Builds the panels, the windows over them and the turn logic once, then reuses them for each
 * game. GameScene drives it: activate readies the board, addPlayer fills it, deactivate shuts
 * whatever is open or running, and reset clears the rest. Dice throws and money changes arrive as
 * "game" events between those calls. All parts read the same models, which the view holds as
 * links.
 */
#include "gameui/gameScene/GameSceneView.h"

#include "gameui/gameScene/GameLayout.h"
#include "gameui/gameScene/GameWindows.h"
#include "gameui/gameScene/TurnDecisions.h"
#include "gameui/gamefield/board/GameFieldLayer.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/controls/InfoPanelView.h"
#include "gameui/gamefield/controls/TurnInfoView.h"
#include "gameui/gamefield/playerCards/PlayersInfoPanelLayer.h"
#include "tenura/core/GameData.h"
#include "tenura/core/events/MoneyUpdateEvent.h"
#include "tenura/gamefield/GameField.h"
#include "tenura/soundLib/SoundManager.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/gpuUi/DicesRenderer.h"
#include "ui/gpuUi/GpuController.h"

namespace zoltary {

GameSceneView::GameSceneView(UserDataManager& userDataManager, GameField& gameField, GameData& gameData)
    : models_{&userDataManager, &gameField, &gameData} {}

void GameSceneView::createChildren() {
    // This concerns the view's own surface only; the panels on it still take touches until
    // setInputEnabled turns the children off.
    setMouseEnabled(false);
    setSize(760, 750);
    GpuController::instance().buildChatBackground();
    GpuController::instance().hideLogo();
    // The order matters: the windows attach handlers to buttons of the panels, and the turn logic
    // is handed both panels and windows.
    panels.build(*this, models_);
    windows_ = make<GameWindows>(*this, models_);
    decisions_ = make<TurnDecisions>(panels, *windows_, models_);
}

void GameSceneView::initialize() {
    describe("game", "showGetTurnEvent", {this, &GameSceneView::throwDice});
    describe("game", MoneyUpdateEvent::MONEY_CHANGE, {this, &GameSceneView::onMoneyChange});
    // The info panel makes way when the dice are thrown and comes back when the renderer reports
    // the end of the animation.
    DicesRenderer::isntance().addEventListener(Event::COMPLETE,
                                               {panels.infoPanelView.get(), &InfoPanelView::returnAfterDice});
    // From here on the locker can block and release all panels at once through setInputEnabled.
    AppLocker::instance().setViewInstance(this);
}

void GameSceneView::layoutChildren() {
    AbstractSceneView::layoutChildren();
    GameLayout::arrange(panels);
}

void GameSceneView::activate() {
    AbstractSceneView::activate();
    // The pop-ups outlive a game, so a result of the last one must not greet the next.
    windows_->closeEndOfGame();
    // Runs the layout for the screen size at hand before the board is set up again.
    onResize();
    panels.gameFieldView->reinit();
    GpuController::instance().showChatBg();
}

void GameSceneView::deactivate() {
    AbstractSceneView::deactivate();
    windows_->closeAll();
    // The dice renderer and the sounds are shared objects outside this view, so they would run on
    // after it is left unless stopped here.
    DicesRenderer::isntance().stop();
    for (const auto sound : {SoundManager::WIN, SoundManager::LOSE, SoundManager::STEP})
        SoundManager::isntance().stop(sound);
    GpuController::instance().hideChatBg();
    panels.playersInfoPanelLayer->clear();
}

void GameSceneView::addPlayer(PlayerData& playerData) {
    panels.gameFieldView->addPlayer(playerData);
    // The flag tells the card layer whether this is the local user's own card, found by comparing
    // the user data itself and not a name or number.
    panels.playersInfoPanelLayer->addPlayer(playerData,
                                            playerData.userData == models_.userDataManager->myUserData);
}

void GameSceneView::removePlayer(const PlayerData& playerData) {
    panels.gameFieldView->removePlayer(playerData);
    panels.playersInfoPanelLayer->removePlayer(playerData);
}

// GameScene calls this after clearing the data, so the panels reset here must cope with an empty
// game. The turn is ended first, as if it had run out normally.
void GameSceneView::reset() {
    decisions_->onEndTurnEvent();
    panels.gameFieldView->reset();
    panels.infoPanelView->reset();
    panels.turnInfoView->reset();
}

void GameSceneView::throwDice() {
    const RollData& roll = models_.gameData->rollData;
    DicesRenderer::isntance().showAnimation(roll.dice1, roll.dice2);
    panels.infoPanelView->makeWayForDice();
}

// Someone who only watches has no player of their own, so there is neither sound nor surrender
// button to care for. Changes of other players stay silent too.
void GameSceneView::onMoneyChange(const MoneyUpdateEvent& change) {
    const PlayerData* me = models_.gameData->myPlayerData;
    if (!me)
        return;
    // Only an amount above zero counts as a gain; zero takes the other branch.
    if (change.playerData == me && change.moneyValue > 0)
        SoundManager::isntance().play(SoundManager::MONEY_ADD, 0, 0, 0.35);
    else if (change.playerData == me)
        SoundManager::isntance().play(SoundManager::MONEY_SUB);
    // Read from the current balance and not from the event, so any player's change refreshes it:
    // at 0 or below the button shows, at 1 it goes.
    panels.controlPanelView->showSurrender(me->money <= 0);
}

} // namespace zoltary
