#pragma once

#include "gameui/gamefield/tokens/PlayerView.h"

namespace zoltary {

class GameData;
class GameField;
class MoneyUpdateEvent;
class PlayerArrow;

/// The players' tokens, the arrow that points at the one that moved last, and the money that floats above
/// them. Presses go through it to the tiles.
class PlayerViewLayer : public Sprite {
public:
    PlayerViewLayer(GameData& gameData, GameField& gameField);

    /// The token takes the next slot.
    PlayerView& addPlayer(PlayerData& player);
    void removePlayer(const PlayerData& playerData);
    /// Null for a player who has none.
    PlayerView* tokenOf(const PlayerData* player) const;
    /// Takes everything off the layer, whatever it is doing.
    void reset();

    void onFrame();

protected:
    void construct() override;

private:
    void startWalk();
    void continueWalk(PlayerView& token);
    void endStep(PlayerView& token);
    void endMove(const PlayerView& token);
    void jump();
    void placeTokens();
    void floatMoney(const MoneyUpdateEvent& event);

    Link<GameData> gameData_;
    Link<GameField> gameField_;
    /// In the order of their slots.
    std::vector<std::shared_ptr<PlayerView>> players_;
    /// The token that moved last.
    Link<PlayerView> currentPlayer_;
    std::shared_ptr<PlayerArrow> playerArrow_;
};

} // namespace zoltary
