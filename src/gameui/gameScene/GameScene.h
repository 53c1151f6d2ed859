#pragma once

#include "core/ioc/ClassFwd.h"
#include "ui/scenes/AbstractScene.h"

namespace zoltary {

class GameData;
class GameField;
class GameSceneView;
class UserDataManager;

/// Shown while the local user plays or watches a game. Leaving it wipes that game.
class GameScene : public AbstractScene {
public:
    static void describeClass(ClassBuilder<GameScene>& type);

    void activate() override;
    void deactivete() override;
    double frameRate() const override { return 18; }

    Link<GameData> gameData;
    Link<GameField> gameField;
    Link<UserDataManager> userDataManager;

protected:
    void initialize() override;

private:
    void gameStart();
    void resetGame();

    std::shared_ptr<GameSceneView> view_;
};

} // namespace zoltary
