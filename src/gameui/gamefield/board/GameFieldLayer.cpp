/*
 * Joins the board and the token layer and passes the events of a game on to them. Entrance
 * animations are tied to isOpening, so a board that is set up later in a game appears without
 * them. The first frame is announced once, and each update also drives the tokens.
 */
#include "gameui/gamefield/board/GameFieldLayer.h"

#include "core/broadcasting/Bus.h"
#include "gameui/gamefield/board/GameFieldView.h"
#include "gameui/gamefield/tokens/PlayerViewLayer.h"
#include "platform/time/Clock.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/GameField.h"
#include "tenura/soundLib/SoundManager.h"

namespace zoltary {

GameFieldLayer::GameFieldLayer(GameField& gameFieldData, GameData& gameData)
    : gameFieldData_(&gameFieldData), gameData_(&gameData) {}

void GameFieldLayer::createChildren() {
    gameFieldView = addComponent(make<GameFieldView>(*gameFieldData_, *gameData_));
    playerViewLayer = addChild(make<PlayerViewLayer>(*gameData_, *gameFieldData_));
}

void GameFieldLayer::initialize() {
    Clock::instance().addEventListener(Clock::ENTER_FRAME, {this, &GameFieldLayer::announceFirstFrame});
}

// The listener is removed with the same object and method it was added with; otherwise the
// announcement would go out on every frame.
void GameFieldLayer::announceFirstFrame() {
    Clock::instance().removeEventListener(Clock::ENTER_FRAME, {this, &GameFieldLayer::announceFirstFrame});
    broadcast("game", "playersInfoPanelLayerAlign");
}

// Turns 0 and 1 count as the opening. From turn 2 on, tokens do not pop in and tiles are not
// dealt.
bool GameFieldLayer::isOpening() const {
    return gameData_->turn < 2;
}

void GameFieldLayer::addPlayer(PlayerData& player) {
    PlayerView& token = playerViewLayer->addPlayer(player);
    if (isOpening())
        token.popIn();
}

void GameFieldLayer::removePlayer(const PlayerData& playerData) {
    playerViewLayer->removePlayer(playerData);
}

void GameFieldLayer::reinit() {
    if (isOpening())
        gameFieldView->placeFields();
}

// Sounds are stopped by name because they could outlast the animations they go with.
void GameFieldLayer::reset() {
    gameFieldView->reset();
    playerViewLayer->reset();
    SoundManager::isntance().stop(SoundManager::DEALING_CARD);
    SoundManager::isntance().stop(SoundManager::WARP);
}

void GameFieldLayer::update(const WorldStep& worldStep) {
    UIComponent::update(worldStep);
    playerViewLayer->onFrame();
}

} // namespace zoltary
