#pragma once

#include "tenura/user/PresentData.h"

#include <vector>

namespace zoltary {

class BitmapData;
class SittingPlaceModel;

/// "Ahmet Y" for "Ahmet Yılmaz"; a name of one word stays whole.
std::string shortenName(std::string_view name);

/// The account and profile of one user. Times are milliseconds since the epoch.
class UserData : public Object {
public:
    explicit UserData(int32_t userId = 0, std::string userName = {})
        : userId(userId), userName(std::move(userName)) {}

    std::string getShortName() const { return shortenName(userName); }
    bool hasFriend(int32_t friendId) const;

    int32_t userId;
    std::string userName;
    /// Gold.
    int32_t money_real = 0;
    int32_t money_game = 0;
    /// As the server sent it, which may be beyond the last title of Ranks.
    int32_t level = 0;
    int32_t current_exp = 0;
    int32_t exp_to_level = 0;
    int32_t energy = 0;
    int32_t energyMax = 0;
    double nextEnergyRegenTime = 0;

    double vipExpiredDate = 0;
    double mafiaExpiredDate = 0;
    double bonusExpiredDate = 0;
    bool vipActive = false;
    bool mafiaActive = false;
    bool bonusActive = false;

    /// Host and path, without a scheme.
    std::string photo_url;
    int32_t avatarIndex = 0;
    bool isUseAvatar = false;
    /// The avatar's picture or the fetched photo. It is replaced without notice, so views compare it each
    /// frame.
    std::shared_ptr<BitmapData> photo;

    /// Kept in step with the seat by SittingPlaceModel::seat() and vacate().
    Link<SittingPlaceModel> sittingPalce;

    int32_t gamesPlayed = 0;
    int32_t gamesWin = 0;
    int32_t gamesLose = 0;
    int32_t gamesDraw = 0;
    int32_t moneyEarn = 0;
    int32_t rankWinRateWeekly = 0;
    int32_t rankMoneyGame = 0;
    int32_t rankWinRate = 0;
    /// No notice fills these.
    int32_t top = 0;
    int32_t weeklyTop = 0;
    int32_t megaLiraTop = 0;

    /// The presents on sale; only the local user's record has any.
    std::vector<PresentData> shopPresents;
    bool isPresentsRequested = false;
    /// Above 0 for a moderator.
    int32_t rightsLevel = 0;
    /// An index into TypingColors::colors, or -1 while none is chosen.
    int32_t typingColor = -1;
    std::vector<std::shared_ptr<UserData>> friendsList;
    std::vector<PresentData> presentsList;
};

using UserList = std::vector<std::shared_ptr<UserData>>;

} // namespace zoltary
