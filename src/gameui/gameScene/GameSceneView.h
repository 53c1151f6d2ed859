#pragma once

#include "gameui/gameScene/GamePanels.h"
#include "tenura/core/AppLocker.h"
#include "ui/scenes/AbstractSceneView.h"

namespace zoltary {

class GameWindows;
class MoneyUpdateEvent;
class PlayerData;
class TurnDecisions;

/// The game screen, built once for all games. It holds the panels; GameLayout places them, TurnDecisions
/// chooses which of them the player sees, and GameWindows opens whatever lies over them.
class GameSceneView : public AbstractSceneView, public ILockableView {
public:
    GameSceneView(UserDataManager& userDataManager, GameField& gameField, GameData& gameData);

    void activate() override;
    void deactivate() override;
    void setInputEnabled(bool enabled) override { setMouseChildren(enabled); }

    void addPlayer(PlayerData& playerData);
    void removePlayer(const PlayerData& playerData);
    /// Leaves nothing on the table of a game whose state has been cleared.
    void reset();

    GamePanels panels;

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    void throwDice();
    void onMoneyChange(const MoneyUpdateEvent& change);

    GameModels models_;
    std::shared_ptr<GameWindows> windows_;
    std::shared_ptr<TurnDecisions> decisions_;
};

} // namespace zoltary
