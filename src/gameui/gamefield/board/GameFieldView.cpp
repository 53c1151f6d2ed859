/*
 * Holds the tiles and gives a press its meaning. Bus events move the view between board states,
 * and enter asks offeredFields what may be picked, outlines it and dims the rest. onPressed then
 * either starts the card's timer or takes the field out of the offer and hands it to pick, which
 * sends a command or fills the exchange. state_ and offered_ belong together and are set in enter,
 * while fieldToSelect_ is the tile whose card is shown or pending.
 */
#include "gameui/gamefield/board/GameFieldView.h"

#include "core/broadcasting/Bus.h"
#include "gameui/gamefield/board/FieldInfoPopup.h"
#include "gameui/gamefield/board/GameFieldUIUtils.h"
#include "gameui/gamefield/tiles/CityFieldView.h"
#include "gameui/gamefield/tiles/FieldView.h"
#include "tenura/core/GameConstants.h"
#include "tenura/core/GameData.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/FieldCommands.h"
#include "tenura/gamefield/GameField.h"
#include "ui/components/Chores.h"
#include "ui/components/ClickEvent.h"
#include "ui/effects/SpriteAnimator.h"

#include <algorithm>

namespace zoltary {

namespace {

// The first four come from the action panel's buttons. A state added here also needs its rule in
// isOffered and its case in pick, whose default treats a field as part of an exchange.
constexpr std::pair<std::string_view, BoardState> STATE_EVENTS[] = {
    {"onSellClick", BoardState::sellState},
    {"onMortgageClick", BoardState::mortgageState},
    {"onRepurchaseClick", BoardState::repurchaseState},
    {"onUpgradeClick", BoardState::upgradeState},
    {"showExchangeFields", BoardState::exchangeState},
    {"hideExchangeFields", BoardState::normalState},
    {"onTurnEnd", BoardState::normalState},
};

/// Two of the players' colours are too dark to show against the felt by themselves.
constexpr GlowFilter OUTLINE_BACKING{.color = 0xFFFFFF, .alpha = 0.9, .blurX = 2};
constexpr ColorTransform DIMMED{0.5, 0.56, 0.6};

std::shared_ptr<FieldViewBase> createTile(Field& field) {
    if (field.type == FieldsTypes::CITY)
        return make<CityFieldView>(field, GameFieldUIUtils::sizeW, GameFieldUIUtils::sizeH);
    return make<FieldView>(field, GameFieldUIUtils::sizeW, GameFieldUIUtils::sizeH);
}

} // namespace

GameFieldView::GameFieldView(GameField& gameField, GameData& gameData)
    : gameField_(&gameField), gameData_(&gameData) {
    width_ = height_ = GameFieldUIUtils::BOARD_SIZE;
}

GameFieldView::~GameFieldView() = default;

void GameFieldView::createChildren() {
    // Built in index order, so a tile's place in the list is its field's index.
    for (int index = 0; index < GAME_CONSTANTS::FIELDS_COUNT; ++index)
        gameFieldsList_.push_back(createTile(*gameField_->getFieldData(index)));
    blickAnim_ =
        make<SpriteAnimator>(createSymbol("cardAnim", GameFieldUIUtils::sizeW, GameFieldUIUtils::sizeH));
    // It must not catch the presses meant for a tile.
    blickAnim_->setMouseInteraction(false);
    fieldInfoPopupController_ = std::make_unique<FieldInfoPopupController>(make<FieldInfoPopup>(), *this);
    stopEffects();
}

void GameFieldView::initialize() {
    // The state is copied into each listener, which therefore does not depend on the loop's
    // variable.
    for (const auto& entry : STATE_EVENTS)
        describe("game", entry.first, {this, [this, state = entry.second] { enter(state); }});
    describe("game", "playerOver", {this, &GameFieldView::outlineOwner});
    describe("game", "playerOut", {this, &GameFieldView::outlineOwner});
    describe("game", "buyField", {this, &GameFieldView::highlightPurchase});

    onPress(*this, {this, &GameFieldView::onPressed}, /*priority*/ 1);
    addEventListener(ClickEvent::MouseOut, {this, &GameFieldView::onPointerOut});
}

// The card is hidden explicitly, because enter does not do it for the normal state.
void GameFieldView::reset() {
    hideCard();
    enter(BoardState::normalState);
    stopEffects();
    for (const auto& tile : gameFieldsList_)
        tile->settle();
}

// Old outlines are cleared before the new ones are drawn, as clearing touches every tile. For the
// normal state the offer comes back empty, so nothing is outlined and all tiles are lit.
void GameFieldView::enter(BoardState state) {
    // Nothing would take the card away during a selection.
    if (state != BoardState::normalState)
        hideCard();
    clearOutlines();
    state_ = state;
    offered_ = offeredFields(state, *gameField_, *gameData_);
    for (const Field* field : offered_)
        outline(*field);
    dimWhatIsNotOffered();
}

// An empty offer lights everything. With two fields on offer the others are dimmed; once both are
// picked for an exchange, the whole board is lit again.
void GameFieldView::dimWhatIsNotOffered() {
    for (const auto& tile : gameFieldsList_) {
        const bool isLit = offered_.empty() || std::ranges::count(offered_, &tile->fieldData) > 0;
        tile->setColorTransform(isLit ? ColorTransform{} : DIMMED);
    }
}

// outlineFilter is shared with the card's controller, so its colour has to be set before each use.
void GameFieldView::outline(const Field& field) {
    outlineFilter.color = field.ownerColor();
    // Over its neighbours, which would hide most of the outline.
    addChild(share(tileAt(field.index)))->setFilters({outlineFilter, OUTLINE_BACKING});
}

void GameFieldView::clearOutlines() {
    for (const auto& tile : gameFieldsList_)
        tile->setFilters({});
}

// Serves both the start and the end of hovering: with playerOver null it only clears. The null
// test also keeps ownerless tiles from matching a missing player. During a selection it does
// nothing, since the outlines then mark the offer.
void GameFieldView::outlineOwner() {
    if (state_ != BoardState::normalState)
        return;
    clearOutlines();
    for (const auto& tile : gameFieldsList_) {
        if (gameData_->playerOver && tile->fieldData.owner() == gameData_->playerOver)
            outline(tile->fieldData);
    }
}

// In the normal state the previous tile loses its outline before the new one is stored. In a
// selection, a tile that is not on offer is ignored. Erasing the field from the offer is both the
// test and the guard against picking it twice.
void GameFieldView::onPressed(const Event& event) {
    auto* tile = dynamic_cast<FieldViewBase*>(event.target());
    if (!tile)
        return;
    if (state_ == BoardState::normalState) {
        if (fieldToSelect_)
            fieldToSelect_->setFilters({});
        fieldToSelect_ = tile;
        fieldInfoPopupController_->initShowTimer(*tile);
    } else if (std::erase(offered_, &tile->fieldData) > 0) {
        event.stopPropagation();
        pick(tile->fieldData);
    }
}

// A sale, mortgage, repurchase or upgrade takes one field and ends the selection. An exchange
// returns early and stays in its state, so that several fields can be picked.
void GameFieldView::pick(Field& field) {
    switch (state_) {
    case BoardState::sellState:
        CommandsManager::execute<SellFieldCommand>(field);
        break;
    case BoardState::mortgageState:
        CommandsManager::execute<MortgageCommand>(field);
        break;
    case BoardState::repurchaseState:
        CommandsManager::execute<RepurchaseCommand>(field);
        break;
    case BoardState::upgradeState:
        CommandsManager::execute<UpgradeCommand>(field);
        break;
    default:
        pickForExchange(field);
        return;
    }
    broadcast("game", "updateActionPanel");
    enter(BoardState::normalState);
}

// The owner decides the side: the local player's fields are offered, and the rest are wanted.
// isOffered has already limited the rest to the chosen partner. The field has left the offer by
// now, so its tile is dimmed like the others while any offer remains.
void GameFieldView::pickForExchange(Field& field) {
    ExchangeFieldsModel& exchange = gameData_->exchangeFieldsModel;
    (field.owner() == gameData_->myPlayerData ? exchange.offerFields : exchange.wantedFields)
        .push_back(&field);
    tileAt(field.index).setFilters({});
    dimWhatIsNotOffered();
    broadcast("game", "fieldSelected");
}

void GameFieldView::onPointerOut() {
    if (state_ == BoardState::normalState)
        hideCard();
}

// Forgets the tile as well, so a later press does not clear filters on an old one.
void GameFieldView::hideCard() {
    if (fieldToSelect_)
        fieldToSelect_->setFilters({});
    fieldToSelect_ = nullptr;
    fieldInfoPopupController_->hidePopUp();
}

} // namespace zoltary
