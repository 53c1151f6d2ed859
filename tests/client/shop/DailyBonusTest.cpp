/*
 * Checks when the daily bonus window opens and what it shows. The first opening follows the login;
 * after that the test sends its own bonus frames and compares the lit day cells and the footer
 * with the day and amount in each frame.
 */
#include "client/support/ClientFixture.h"
#include "gameui/lobbyscene/dailyBonus/DailyBonusFooter.h"
#include "gameui/lobbyscene/dailyBonus/DailyBonusIndicator.h"
#include "gameui/lobbyscene/dailyBonus/DailyBonusWindow.h"
#include "tenura/config/Texts.h"

#include <algorithm>

namespace zoltary {

namespace {

struct DailyBonus : ClientFixture {
    DailyBonus() : ClientFixture({.server = {.ambience = false}}) {}

    std::vector<int32_t> litDays() {
        std::vector<int32_t> days;
        for (const DailyBonusIndicator* cell : findAll<DailyBonusIndicator>()) {
            if (cell->selected())
                days.push_back(cell->index);
        }
        // Sorted because the cells are found in display order, which need not be the order of the
        // days.
        std::ranges::sort(days);
        return days;
    }
};

TEST_F(DailyBonus, OpensAfterTheLoginAndShowsTheDaysReachedWithTheServersAmount) {
    reachLobby();
    runUntil([] { return isShown<DailyBonusWindow>(); }, 5000);
    EXPECT_EQ(litDays(), std::vector<int32_t>{1});

    const struct {
        int32_t day, amount;
        // Day 7 lights only the five cells there are, day 0 none, and day 3 the first three.
        std::vector<int32_t> lit;
    } cases[] = {{7, 12'345, {1, 2, 3, 4, 5}}, {0, 50, {}}, {3, 250, {1, 2, 3}}};
    for (const auto& [day, amount, lit] : cases) {
        server.send(me(), standin::Frame(standin::Packet::DailyBonus, day, amount));
        settle();
        screenshot("daily-bonus-" + std::to_string(day));
        EXPECT_EQ(litDays(), lit);

        auto& footer = findShown<DailyBonusFooter>();
        const DisplayNode& number = findLabel(std::to_string(amount), footer);
        // The amount has to stand between the two footer texts without overlapping either, however
        // many digits it has.
        EXPECT_LT(findLabel(localized("dailyBonusWindowFooterText1"), footer).right(), number.x());
        EXPECT_GT(findLabel(localized("dailyBonusWindowFooterText2"), footer).x(), number.right());
    }

    tap(findSymbol("close_button_bg"));
    EXPECT_FALSE(isShown<DailyBonusWindow>());
}

} // namespace

} // namespace zoltary
