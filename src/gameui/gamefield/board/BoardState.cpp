/*
 * Works out which fields may be picked in a given board state. offeredFields walks the board in
 * index order, drops the fields without an owner, and lets isOffered apply the rule of the state.
 * The rules read the owner's money without a check of their own, so they depend on that filter.
 * The result is a snapshot of pointers to the board's fields and has to be asked for again once
 * money, mortgages or levels change.
 */
#include "gameui/gamefield/board/BoardState.h"

#include "tenura/core/GameConstants.h"
#include "tenura/core/GameData.h"
#include "tenura/gamefield/GameField.h"

#include <algorithm>

namespace zoltary {

namespace {

// Compares addresses, so it finds this very field and not one that merely looks alike.
bool isAmong(const Field& field, const std::vector<Field*>& fields) {
    return std::ranges::find(fields, &field) != fields.end();
}

bool canSell(const Field& field) {
    return field.isTenura() ? isAmong(field, field.group->getCanBeSellFields()) : !field.mortgage();
}

bool canMortgage(const Field& field) {
    return !field.mortgage() && (!field.isTenura() || field.group->isCanBeMortgage());
}

// The price may use up all the money: 110 is enough for 110, and 109 is not.
bool canRepurchase(const Field& field) {
    return field.mortgage() && field.getBuyPrice() <= field.owner()->money;
}

// A group in the upgraded list rules out each of its fields, not just the one that was upgraded.
// The group is touched only after isTenura has held.
bool canUpgrade(const Field& field, const GameData& game) {
    return field.isTenura() && !game.isInUpgradedList(field.group) &&
           isAmong(field, field.group->getCanBeUpgradedFields()) &&
           field.getUpgradePrice() <= field.owner()->money;
}

// A field for which isWay holds passes at any level; any other must be at level 0.
bool canExchange(const Field& field) {
    return field.isWay() || (field.level() == 0 && (!field.isTenura() || field.group->isCanBeExchanged()));
}

// Only an exchange also admits fields of another player. If playerToExchange is null it matches
// nothing, because ownerless fields never get this far. The normal state ends in the default and
// offers nothing.
bool isOffered(BoardState state, const Field& field, const GameData& game) {
    const bool isOwn = field.owner() == game.myPlayerData;
    switch (state) {
    case BoardState::upgradeState:
        return isOwn && canUpgrade(field, game);
    case BoardState::sellState:
        return isOwn && canSell(field);
    case BoardState::mortgageState:
        return isOwn && canMortgage(field);
    case BoardState::repurchaseState:
        return isOwn && canRepurchase(field);
    case BoardState::exchangeState:
        return (isOwn || field.owner() == game.exchangeFieldsModel.playerToExchange) && canExchange(field);
    default:
        return false;
    }
}

} // namespace

std::vector<Field*> offeredFields(BoardState state, const GameField& board, const GameData& game) {
    std::vector<Field*> offered;
    if (!game.myPlayerData)
        return offered;
    for (int index = 0; index < GAME_CONSTANTS::FIELDS_COUNT; ++index) {
        Field* field = board.getProperty(index);
        if (field && field->owner() && isOffered(state, *field, game))
            offered.push_back(field);
    }
    return offered;
}

} // namespace zoltary
