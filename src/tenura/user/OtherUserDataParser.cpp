/*
 * Copies user records from a packet into the shared UserData objects and decides whether each
 * user's picture must be loaded again. Every record goes through UserDataManager, so a known user
 * is updated where he is already in use. An avatar is set at once, while a photo goes through
 * PhotoQueue and arrives later.
 */
#include "tenura/user/OtherUserDataParser.h"

#include "core/external/io/FieldValue.h"
#include "tenura/user/Avatars.h"
#include "tenura/user/PhotoQueue.h"
#include "tenura/user/UserDataManager.h"

namespace zoltary {

UserList OtherUserDataParser::parse(const PacketValues& values, UserDataManager& users) {
    UserList parsed;
    for (const PacketValues& record : values.records(19)) {
        // The list holds pointers, so this reference stays valid while the list grows.
        UserData& user = *parsed.emplace_back(users.getOrAddUser(record.intAt(0)));
        user.userName = record.textAt(1);
        user.level = record.intAt(2);
        user.vipActive = record.intAt(4) == 1;
        user.current_exp = record.intAt(5);
        user.exp_to_level = record.intAt(6);
        user.gamesPlayed = record.intAt(7);
        user.gamesWin = record.intAt(8);
        user.gamesLose = record.intAt(9);
        user.gamesDraw = record.intAt(10);
        user.moneyEarn = record.intAt(11);
        user.money_real = record.intAt(12);
        user.money_game = record.intAt(13);
        user.rankWinRate = record.intAt(14);
        user.rankMoneyGame = record.intAt(15);
        user.rankWinRateWeekly = record.intAt(16);
        applyPicture(user, record.textAt(3), record.intAt(17), record.intAt(18) == 1);
    }
    return parsed;
}

void OtherUserDataParser::applyPicture(UserData& user, const std::string& photoUrl, int32_t avatarIndex,
                                       bool isUseAvatar) {
    // The text "NULL" stands for no address and leaves the known one in place. Both flags compare
    // with the old values, so they must be worked out before the assignments below.
    const bool isNewAddress = photoUrl != user.photo_url && photoUrl != "NULL";
    const bool dropsAvatar = user.isUseAvatar && !isUseAvatar;
    if (isNewAddress)
        user.photo_url = photoUrl;
    // Without this the avatar's picture would stay on show if the photo is missing or its fetch
    // fails.
    if (dropsAvatar)
        user.photo = nullptr;
    user.avatarIndex = Avatars::validIndex(avatarIndex);
    user.isUseAvatar = isUseAvatar;

    // An avatar is looked up each time, which replaces a blank handed out earlier. An unchanged
    // photo is not fetched again.
    if (isUseAvatar || isNewAddress || dropsAvatar)
        loadPhoto(user);
}

void OtherUserDataParser::loadPhoto(UserData& user) {
    if (user.isUseAvatar)
        user.photo = Avatars::instance().getAvatar(user.avatarIndex);
    else
        PhotoQueue::instance().add(user);
}

} // namespace zoltary
