#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class GameData;
class GameField;
class GameFieldView;
class PlayerData;
class PlayerViewLayer;

/// The board with the tokens above it. Built once; it serves every game.
class GameFieldLayer : public UIComponent {
public:
    /// The board must have been filled.
    GameFieldLayer(GameField& gameFieldData, GameData& gameData);

    void addPlayer(PlayerData& player);
    void removePlayer(const PlayerData& playerData);

    /// Deals the tiles in, if the game has only just begun.
    void reinit();
    /// Leaves nothing of a game behind: no token, selection, card, animation or sound. Call it once the
    /// fields have been cleared, since clearing them sets the prices counting.
    void reset();

    void update(const WorldStep& worldStep = {}) override;

    std::shared_ptr<GameFieldView> gameFieldView;
    std::shared_ptr<PlayerViewLayer> playerViewLayer;

protected:
    void createChildren() override;
    void initialize() override;

private:
    bool isOpening() const;
    void announceFirstFrame();

    Link<GameField> gameFieldData_;
    Link<GameData> gameData_;
};

} // namespace zoltary
