/*
 * Shows a user's game figures in the left column and his ranks in the right one. The labels are
 * created empty; fill then writes all ten texts from the stored user, both when show brings a new
 * one and when the language changes.
 */
#include "gameui/lobbyscene/profileWindow/PlayerInfoProfilePage.h"

#include "tenura/user/Ranks.h"
#include "tenura/user/UserData.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace zoltary {
namespace {

constexpr uint32_t TEXT_COLOR = 0xE5E5E5;
constexpr double TITLE_HEIGHT = 31;
constexpr double TITLE_GAP = 100;
constexpr Size LINE{286, 23};
constexpr double LINE_GAP = 15;
constexpr double PLATE_PADDING = 14;

/// The least game money of the ranks from 1 on.
constexpr int32_t MONEY_RANK_STEPS[]{100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

// Counts the steps reached: 99 gives rank 0, 100 gives 1, 2,500 gives 2, and 10,000,000 or more
// gives 6.
int32_t moneyRank(int32_t money) {
    return static_cast<int32_t>(
        std::ranges::count_if(MONEY_RANK_STEPS, [&](int32_t step) { return money >= step; }));
}

// Multiplies in 64 bits, since count * 100 could pass the int32_t range. The result is cut, not
// rounded: 1 of 3 gives 33 and 2 of 3 gives 66, so the shares need not add up to 100. No games
// played gives 0 instead of a division by zero.
int64_t percentage(int32_t count, int32_t played) {
    return played > 0 ? int64_t{count} * 100 / played : 0;
}

/// Opens a font element, which the caller closes.
std::string colored(const std::string& color, int32_t figure) {
    return "<font color='" + color + "'>" + std::to_string(figure);
}

} // namespace

void PlayerInfoProfilePage::createChildren() {
    setSize(645, 518);
    const Rect titleBox{0, 20, width(), TITLE_HEIGHT};
    addChild(boldLabel(textKey("profileWindoPage1"), 23, TEXT_COLOR))->keepIn(titleBox);
    games_ = createColumn(PLATE_PADDING, titleBox.bottom() + TITLE_GAP);
    ranks_ = createColumn(width() - PLATE_PADDING - LINE.width, titleBox.bottom() + TITLE_GAP);
    onLocaleChange({this, &PlayerInfoProfilePage::fill});
}

PlayerInfoProfilePage::Column PlayerInfoProfilePage::createColumn(double x, double y) {
    Column column;
    Rect line{x, y, LINE.width, LINE.height};
    for (auto& label : column) {
        label = addChild(boldLabel("", 16.5, TEXT_COLOR));
        label->keepIn(line, Anchor::LEFT);
        // Each line starts 38 below the last. After the fifth, y is one gap too far, which the
        // plate's height takes off again: 5 * 38 - 15 = 175.
        line.y += LINE.height + LINE_GAP;
    }
    // The coloured figures need a darker ground than the window's.
    const Rect lines{x, y, LINE.width, line.y - LINE_GAP - y};
    // The negative inset makes the plate reach 14 beyond the lines.
    graphics().fillRoundRect(inset(lines, -PLATE_PADDING), 10, {0x00121A, 0.85}, {1, 0xFFFFFF, 0.15});
    return column;
}

void PlayerInfoProfilePage::show(std::shared_ptr<UserData> userData) {
    userData_ = std::move(userData);
    fill();
}

void PlayerInfoProfilePage::fill() {
    // The language can change before the first user is shown.
    if (!userData_)
        return;
    const UserData& user = *userData_;
    // The font element is closed after the whole text, so the words and the percentage that follow
    // the count share its colour. The line for all games closes it right after the figure instead.
    const auto outcome = [&](const char* key, const char* color, int32_t count) {
        return localized(key, colored(color, count), percentage(count, user.gamesPlayed)) + "</font>";
    };
    games_[0]->setHtmlText(
        localized("profileWindowAllGames", colored("#808080", user.gamesPlayed) + "</font>"));
    games_[1]->setHtmlText(outcome("profileWindowWinGames", "#09AF50", user.gamesWin));
    games_[2]->setHtmlText(outcome("profileWindowLoseGames", "#EC2123", user.gamesLose));
    games_[3]->setHtmlText(outcome("profileWindowDrawGames", "#F0AB3C", user.gamesDraw));
    games_[4]->setHtmlText(localized("profileWindowMoneyEarn", colored("#2CACE2", user.moneyEarn)) +
                           "</font>");

    ranks_[0]->setText(
        localized("profileWindowMoneyRankText", MoneyRanks::title(moneyRank(user.money_game))));
    ranks_[1]->setText(localized("profileWindowLevelRankText", Ranks::title(user.level)));
    ranks_[2]->setText(localized("profileWindowTopRankText", user.rankWinRate));
    ranks_[3]->setText(localized("profileWindowWeeklyRankText", user.rankWinRateWeekly));
    ranks_[4]->setText(localized("profileWindowMLRankText", user.rankMoneyGame));
}

} // namespace zoltary
