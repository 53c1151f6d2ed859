#pragma once

#include "platform/events/Event.h"
#include "tenura/core/GameInfo.h"
#include "tenura/user/UserData.h"

#include <array>

namespace zoltary {

// All three travel on "game".

class DailyBonusEvent : public Event {
public:
    static constexpr std::string_view DAILY_BONUS = "dailyBonus";

    DailyBonusEvent(int32_t day, int32_t value) : Event(DAILY_BONUS), day(day), value(value) {}

    int32_t day;
    /// Game money, already added to the local user's.
    int32_t value;
};

class GamesInfoEvent : public Event {
public:
    static constexpr std::string_view GAMES_LIST = "onGetGamesList";

    explicit GamesInfoEvent(std::vector<GameInfo> gamesList)
        : Event(GAMES_LIST), gamesList(std::move(gamesList)) {}

    std::vector<GameInfo> gamesList;
};

class TopListEvent : public Event {
public:
    static constexpr std::string_view UPDATE_TOP_LIST = "updateTopList";

    /// By weekly win rate, win rate, game money and gold; then the local user's friends.
    using Lists = std::array<UserList, 5>;

    explicit TopListEvent(Lists topList) : Event(UPDATE_TOP_LIST), topList(std::move(topList)) {}

    Lists topList;
};

} // namespace zoltary
