/*
 * Holds the tokens and drives them from the game's events. startWalk() begins a chain in which
 * continueWalk() starts one step and endStep() counts it off, until no steps are left and
 * endMove() is called. A jump runs outside this chain but ends in endMove() too. onFrame()
 * refreshes the crowding of names and the arrow, which follows the token of the last walk.
 */
#include "gameui/gamefield/tokens/PlayerViewLayer.h"

#include "core/broadcasting/Bus.h"
#include "gameui/gamefield/tokens/FloatingMoney.h"
#include "gameui/gamefield/tokens/PlayerArrow.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/GameConstants.h"
#include "tenura/core/GameData.h"
#include "tenura/core/events/MoneyUpdateEvent.h"
#include "tenura/gamefield/GameField.h"

#include <algorithm>

namespace zoltary {

PlayerViewLayer::PlayerViewLayer(GameData& gameData, GameField& gameField)
    : gameData_(&gameData), gameField_(&gameField) {}

void PlayerViewLayer::construct() {
    setTouchable(false);
    // The arrow is not on the layer yet; onFrame() adds it once a token has begun to walk.
    playerArrow_ = make<PlayerArrow>();
    describe("game", "getTurnEvent", {this, &PlayerViewLayer::startWalk});
    describe("game", "compassEvent", {this, &PlayerViewLayer::jump});
    describe("game", "jailNotify", {this, &PlayerViewLayer::placeTokens});
    describe("game", MoneyUpdateEvent::MONEY_CHANGE, {this, &PlayerViewLayer::floatMoney});
}

PlayerView& PlayerViewLayer::addPlayer(PlayerData& player) {
    return *players_.emplace_back(addChild(make<PlayerView>(player, static_cast<int>(players_.size()))));
}

void PlayerViewLayer::removePlayer(const PlayerData& playerData) {
    PlayerView* token = tokenOf(&playerData);
    removeChild(token);
    std::erase_if(players_, [token](const auto& other) { return other.get() == token; });
}

PlayerView* PlayerViewLayer::tokenOf(const PlayerData* player) const {
    for (const auto& token : players_) {
        if (player && token->data == player)
            return token.get();
    }
    return nullptr;
}

void PlayerViewLayer::reset() {
    // Tweens end with their nodes.
    removeChildren();
    players_.clear();
    playerArrow_ = make<PlayerArrow>();
}

void PlayerViewLayer::onFrame() {
    for (const auto& token : players_)
        token->setCrowded(
            std::ranges::any_of(players_, [&](const auto& other) { return token->crowds(*other); }));
    if (!currentPlayer_)
        return;
    if (!playerArrow_->parent())
        addChildAt(playerArrow_, 0);
    playerArrow_->follow(currentPlayer_->position());
}

void PlayerViewLayer::startWalk() {
    playerArrow_->stopNudge();
    PlayerView* token = tokenOf(gameData_->currentPlayer);
    if (!token)
        return;
    // With four tokens the walker goes to child 4 when the arrow is in as child 0, and to child 3
    // when it is not.
    currentPlayer_ = token;
    // Over the other tokens, and still beneath the money that floats.
    addChildAt(share(*token), static_cast<int>(players_.size()) - (playerArrow_->parent() ? 0 : 1));
    // Ends a step that is still running, so that two chains do not walk the same token.
    token->stop();
    continueWalk(*token);
}

void PlayerViewLayer::continueWalk(PlayerView& token) {
    PlayerData& player = *token.data;
    if (player.turnCount <= 0) {
        // The steps advance animationField, but the token comes to rest on currentField, whichever
        // that is.
        token.place();
        onFrame();
        playerArrow_->startNudge();
        endMove(token);
        return;
    }
    // With two steps left on the last field, the first leads to field 0 and brings the circle
    // money, and the second leads to field 1.
    player.animationField = (player.animationField + 1) % GAME_CONSTANTS::FIELDS_COUNT;
    token.stepTo(player.animationField, {&token, [this, &token] { endStep(token); }});
}

// A count that has dropped to 0 during the step is not lowered further and earns no circle money;
// continueWalk() then ends the walk.
void PlayerViewLayer::endStep(PlayerView& token) {
    PlayerData& player = *token.data;
    // A notice may have put the player somewhere else during the step.
    if (player.turnCount > 0) {
        --player.turnCount;
        if (player.animationField == 0) {
            logAction("logCircleEnd", player.playerName);
            logAction("logAddMoney", player.playerName, GAME_CONSTANTS::CIRCLE_MONEY_ADD);
            broadcast("game", MoneyUpdateEvent(player, GAME_CONSTANTS::CIRCLE_MONEY_ADD));
        }
    }
    continueWalk(token);
}

// The moves of other players end without this broadcast.
void PlayerViewLayer::endMove(const PlayerView& token) {
    if (token.data.get() == gameData_->myPlayerData.get())
        broadcast("game", "turnAnimtaionEnd");
}

void PlayerViewLayer::jump() {
    PlayerView* token = tokenOf(gameData_->currentPlayer);
    if (!token)
        return;
    // The field is looked up before the jump, so the log names the one the player had when it
    // began.
    const Field* target = gameField_->getFieldData(token->data->currentField);
    const auto onArrived = [this, token, target] {
        logAction("logGoToField", target->name());
        endMove(*token);
    };
    // The arrow starts to nudge once the token has changed place, before it has grown back.
    token->jump({token, [this] { playerArrow_->startNudge(); }}, {token, onArrived});
}

void PlayerViewLayer::placeTokens() {
    // A token on its way ends on its player's field anyway, and would flash there for one frame.
    for (const auto& token : players_) {
        if (!token->isMoving())
            token->place();
    }
}

void PlayerViewLayer::floatMoney(const MoneyUpdateEvent& event) {
    // The amount starts at the middle of the token's top edge and does not follow the token
    // afterwards.
    const PlayerView* token = tokenOf(event.playerData);
    if (token && event.moneyValue != 0)
        addChild(make<FloatingMoney>(event.moneyValue, token->position() - Point{0, PlayerView::SIZE / 2}));
}

} // namespace zoltary
