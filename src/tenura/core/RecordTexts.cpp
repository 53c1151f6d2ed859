/*
 * Renders player, account and present records as debug text. Each overload pairs a label with a
 * member's value and leaves the layout to formateToString; numbers pass through toText first,
 * while names go in as they are.
 */
#include "tenura/core/RecordTexts.h"

#include "core/utils/DebugText.h"
#include "tenura/player/PlayerData.h"

namespace zoltary {

std::string toString(const PlayerData& player) {
    // The labels are plain literals, so renaming a member leaves the text as it was, and a new
    // member shows up only once a pair is added here.
    return formateToString("PlayerData", {{"playerId", toText(player.playerId)},
                                          {"playerName", player.playerName},
                                          {"money", toText(player.money)}});
}

std::string toString(const UserData& user) {
    // money_real is the gold and money_game the game money that the shop commands change.
    return formateToString("UserData", {{"userId", toText(user.userId)},
                                        {"userName", user.userName},
                                        {"money_real", toText(user.money_real)},
                                        {"money_game", toText(user.money_game)},
                                        {"level", toText(user.level)},
                                        {"current_exp", toText(user.current_exp)},
                                        {"exp_to_level", toText(user.exp_to_level)},
                                        {"energy", toText(user.energy)}});
}

std::string toString(const PresentData& present) {
    // Both people appear by id alone, so printing a present needs no user lookup.
    return formateToString("PresentData", {{"presentId", toText(present.presentId)},
                                           {"senderId", toText(present.senderId)},
                                           {"receiverId", toText(present.receiverId)},
                                           {"price", toText(present.price)}});
}

} // namespace zoltary
