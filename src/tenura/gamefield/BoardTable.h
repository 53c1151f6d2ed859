#pragma once

namespace zoltary {

class GameField;

/// Builds the 40 fields, their prices and the ten groups. A board that is already filled stays as it is.
void fillGameField(GameField& board);

} // namespace zoltary
