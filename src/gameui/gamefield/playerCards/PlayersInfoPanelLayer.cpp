/*
 * Holds the player cards, arranges them and turns presses on them into choices for the game model.
 * An event opens an exchange or a raid, which sets the state and highlights the cards that
 * qualify; a press on such a card writes the player into the matching model, broadcasts the choice
 * and ends the offer. Hover and turn marks go through the same GameData. The model is written
 * before each broadcast, so listeners can read the new value from it.
 */
#include "gameui/gamefield/playerCards/PlayersInfoPanelLayer.h"

#include "gameui/gamefield/playerCards/PlayerCard.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/Field.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace zoltary {
namespace {

constexpr double GAP = 15;
constexpr int CARDS_PER_COLUMN = 3;

} // namespace

PlayersInfoPanelLayer::PlayersInfoPanelLayer(GameData& gameModel) : gameModel_(&gameModel) {}

void PlayersInfoPanelLayer::initialize() {
    setMouseEnabled(false);
    setWidth(PlayerCard::SIZE.width);
    describe("game", "getTurnEvent", {this, &PlayersInfoPanelLayer::markTurn});
    describe("game", "showExchangePlayers", {this, [this] { offerCards(STATE_EXCHANGE); }});
    describe("game", "showMafiaSelectPlayer", {this, [this] { offerCards(STATE_MAFIA); }});
    // Any of these ends an offer that is still open, whichever kind it was.
    for (const char* type : {"hideExchangeUI", "hideMafiaUi", "onTurnEnd"})
        describe("game", type, {this, [this] { offerCards(STATE_NONE); }});
}

void PlayersInfoPanelLayer::layoutChildren() {
    UIComponent::layoutChildren();
    for (int index = 0; const auto& card : playerCards_) {
        // Columns fill downwards and grow to the left. Card 4 gets column 1 and row 4 - 3 = 1, so
        // it stands at x -(77 + 15) = -92 and y 127 + 15 = 142. In the linear layout the column
        // stays 0 and the row is simply the index.
        const int column = isLinearLayout_ ? 0 : index / CARDS_PER_COLUMN;
        const int row = index++ - column * CARDS_PER_COLUMN;
        card->setPosition(-column * (card->width() + GAP), row * (card->height() + GAP));
    }
}

void PlayersInfoPanelLayer::layoutLinear() {
    isLinearLayout_ = true;
    onResize();
}

void PlayersInfoPanelLayer::addPlayer(PlayerData& playerData, bool isMyProfile) {
    PlayerCard* card = playerCards_.emplace_back(addChild(make<PlayerCard>(playerData, isMyProfile))).get();
    // The player data gets a plain pointer; the card itself is owned by playerCards_ and the
    // display list.
    playerData.playerInfoView = card;
    onPress(card, {this, [this, card] { pick(*card); }});
    card->addEventListener(ClickEvent::MouseOver, {this, [this, card] { announceHover(card->playerData); }});
    card->addEventListener(ClickEvent::MouseOut, {this, [this] { announceHover(nullptr); }});
    onResize();
}

void PlayersInfoPanelLayer::removePlayer(const PlayerData& playerData) {
    const auto card = std::ranges::find(playerCards_, &playerData,
                                        [](const auto& candidate) { return candidate->playerData.get(); });
    if (card == playerCards_.end())
        return;
    // The pointer may still be over the card that is about to go, so the hover is ended here
    // instead of waiting for a MouseOut.
    if (gameModel_->playerOver == &playerData)
        announceHover(nullptr);
    (*card)->destroy();
    playerCards_.erase(card);
    onResize();
}

void PlayersInfoPanelLayer::clear() {
    if (gameModel_->playerOver)
        announceHover(nullptr);
    for (const auto& card : playerCards_)
        card->destroy();
    playerCards_.clear();
    // No card is left to unmark, so resetting the state is enough.
    state_ = STATE_NONE;
}

void PlayersInfoPanelLayer::markTurn() {
    for (const auto& card : playerCards_) {
        if (card->playerData.get() == gameModel_->currentPlayer)
            card->showAnim();
        else
            card->hideAnim();
    }
}

void PlayersInfoPanelLayer::offerCards(State state) {
    // Set before the loop, because canBePicked() reads it.
    state_ = state;
    for (const auto& card : playerCards_)
        card->setSelected(state != STATE_NONE && canBePicked(*card->playerData));
}

// Neither the local player nor one who has left can be picked. A raid also needs at least one
// field that is not isTenura. all_of is true for an empty list, so a player without fields can't
// be raided, though he can still be picked for an exchange.
bool PlayersInfoPanelLayer::canBePicked(const PlayerData& player) const {
    if (&player == gameModel_->myPlayerData || player.leaved)
        return false;
    return state_ != STATE_MAFIA || !std::ranges::all_of(player.ownFields, &Field::isTenura);
}

void PlayersInfoPanelLayer::pick(const PlayerCard& card) {
    // The highlight dates from when the offer was opened, and the player may have left since, so
    // that is tested again.
    if (!card.selected() || card.playerData->leaved)
        return;
    GameData& game = *gameModel_;
    if (state_ == STATE_EXCHANGE) {
        game.exchangeFieldsModel.playerToExchange = card.playerData;
        game.exchangeFieldsModel.myPlayer = game.myPlayerData;
        broadcast("game", "playerSelected");
    } else {
        game.mafiaData.playerToRaid = card.playerData;
        broadcast("game", "playerSelectedMafia");
    }
    // Comes last, as it resets the state the branch above depends on. It also takes the highlight
    // off all cards, so one offer yields one pick.
    offerCards(STATE_NONE);
}

void PlayersInfoPanelLayer::announceHover(PlayerData* player) {
    gameModel_->playerOver = player;
    broadcast("game", player ? "playerOver" : "playerOut");
}

} // namespace zoltary
