/*
 * Ties the life of a game to the time its scene is shown: activation puts the players into the
 * view, deactivation empties the log, the data and the view. The view itself is made once and
 * reused for the next game.
 */
#include "gameui/gameScene/GameScene.h"

#include "core/ioc/Context.h"
#include "gameui/gameScene/GameSceneView.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/BoardTable.h"
#include "tenura/gamefield/GameField.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

void GameScene::describeClass(ClassBuilder<GameScene>& type) {
    type.property("gameData", &GameScene::gameData)
        .property("gameField", &GameScene::gameField)
        .property("userDataManager", &GameScene::userDataManager);
}

void GameScene::initialize() {
    fillGameField(*gameField);
    sceneView = view_ = make<GameSceneView>(*userDataManager, *gameField, *gameData);
}

void GameScene::activate() {
    AbstractScene::activate();
    gameStart();
}

void GameScene::deactivete() {
    AbstractScene::deactivete();
    // The view exists only after initialize, and resetGame relies on it.
    if (view_)
        resetGame();
}

void GameScene::gameStart() {
    for (const auto& player : gameData->playersList)
        view_->addPlayer(*player);
}

void GameScene::resetGame() {
    GameActionsLog::instance().clear();
    // The players leave the view while the list still names them, hence before the data is
    // cleared; the view's reset comes last.
    for (const auto& player : gameData->playersList)
        view_->removePlayer(*player);
    gameData->clear();
    gameField->clear();
    view_->reset();
}

} // namespace zoltary
