/*
 * Derives the state of the action buttons from the local player's holdings and what was done this
 * turn. The two check functions answer "blocked", so of() negates them.
 */
#include "gameui/gameScene/ActionRules.h"

#include "tenura/core/GameData.h"
#include "tenura/gamefield/Field.h"
#include "tenura/gamefield/Group.h"

#include <algorithm>

namespace zoltary {

AllowedActions AllowedActions::of(const GameData& game) {
    const PlayerData& me = *game.myPlayerData;
    return {
        // One branch per tenura and turn.
        .upgrade = !me.ownTenuras.empty() && game.upgradedInTenurasAtTurn.size() != me.ownTenuras.size(),
        .sell = !checkSellStatus(game),
        .mortgage = !checkMortgageStatus(game),
        .buyBack = !me.getMortgageFields().empty(),
        .exchange = !me.ownFields.empty(),
        .draw = game.currentPlayersList.size() == 2,
    };
}

// Without a sale this turn, one field is enough; after a sale, at least one must be free of
// mortgage.
bool checkSellStatus(const GameData& game) {
    const std::vector<Field*>& fields = game.myPlayerData->ownFields;
    return fields.empty() ||
           (!game.sellInTenurasAtTurn.empty() && std::ranges::all_of(fields, &Field::mortgage));
}

// One unmortgaged field that is no tenura, or whose group permits it, unblocks the button. An
// empty list blocks it.
bool checkMortgageStatus(const GameData& game) {
    return std::ranges::none_of(game.myPlayerData->ownFields, [](const Field* field) {
        return !field->mortgage() && (!field->isTenura() || field->group->isCanBeMortgage());
    });
}

} // namespace zoltary
