#pragma once

#include <vector>

namespace zoltary {

class Field;
class GameData;
class GameField;

/// What a press on a tile means: in the normal state it shows the field's card, in the others it picks it.
enum class BoardState { normalState, upgradeState, sellState, exchangeState, mortgageState, repurchaseState };

/// The fields that the local player may pick in a state. None for somebody who only watches.
std::vector<Field*> offeredFields(BoardState state, const GameField& board, const GameData& game);

} // namespace zoltary
