#pragma once

#include "platform/events/Link.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class GameData;
class PlayerCard;
class PlayerData;

/// The cards of all players. It marks the one on turn, tells the board whose card the pointer is over, and
/// lets the local player pick the partner of an exchange or the victim of a raid.
class PlayersInfoPanelLayer : public UIComponent {
public:
    enum State { STATE_NONE, STATE_EXCHANGE, STATE_MAFIA };

    explicit PlayersInfoPanelLayer(GameData& gameModel);

    void addPlayer(PlayerData& playerData, bool isMyProfile);
    void removePlayer(const PlayerData& playerData);
    void clear();
    /// Columns of three, of which the second lies left of the origin. The width is that of one.
    void fsMode() { onResize(); }
    /// One column, from now on.
    void layoutLinear();
    State state() const { return state_; }

protected:
    void initialize() override;
    void layoutChildren() override;

private:
    void markTurn();
    void offerCards(State state);
    bool canBePicked(const PlayerData& player) const;
    void pick(const PlayerCard& card);
    void announceHover(PlayerData* player);

    Link<GameData> gameModel_;
    State state_ = STATE_NONE;
    std::vector<std::shared_ptr<PlayerCard>> playerCards_;
    bool isLinearLayout_ = false;
};

} // namespace zoltary
