#pragma once

#include "standin/rules/game/Board.h"
#include "standin/rules/game/Player.h"

#include <set>

// How a computer player decides. Nothing here changes the game.
namespace standin::strategy {

// About the field he stands on.
bool buys(const Board& board, const Player& player);
bool paysBail(const Board& board, const Player& player);
// 0 when he would rather not play.
int32_t riskStake(const Player& player);

std::optional<int32_t> fieldToBuildOn(const Board& board, const Player& player,
                                      const std::set<int32_t>& groupsBuiltIn);
std::optional<int32_t> fieldToBuyBack(const Board& board, const Player& player);
// The field to sell a building of, or to mortgage. The player must have assets.
int32_t fieldToCashIn(const Board& board, const Player& player);

std::optional<Offer> offerToMake(const Board& board, const Player& player,
                                 const std::vector<Player>& players);
bool acceptsExchange(const Board& board, const Player& partner, const Offer& offer);
bool acceptsDraw(int64_t ownWorth, int64_t rivalWorth);

} // namespace standin::strategy
