/*
 * Builds the daily bonus window from pictures, a table of text lines, a row of day cells, a button
 * and a footer. The children are made once, in an order that also decides what lies over what.
 * After that, show() only relights the cells and passes the credited amount to the footer, so it
 * needs the children to be there.
 */
#include "gameui/lobbyscene/dailyBonus/DailyBonusWindow.h"

#include "gameui/lobbyscene/dailyBonus/DailyBonusFooter.h"
#include "gameui/lobbyscene/dailyBonus/DailyBonusIndicator.h"
#include "gameui/lobbyscene/dailyBonus/DailyBonusLook.h"
#include "ui/Toolkit.h"
#include "ui/controls/BgButton.h"

namespace zoltary {
namespace {

// One cell is made for each entry, so the length of this table is the length of the series on
// display.
constexpr int32_t VALUES[] = {50, 100, 250, 500, 1000};
constexpr Point FIRST_DAY{23, 115};
constexpr double DAY_STEP = 100;
constexpr double SEPARATOR_Y = 208;
constexpr double INVITE_Y = 268;
constexpr double TEXT_MARGIN = 46;

struct Line {
    const char* key;
    double y;
    double size;
    uint32_t color;
    bool isBold;
};

// The keys are looked up when the window is built; the y values count from its top.
constexpr Line LINES[] = {
    {"dailyBonusWindowText1", 18, 40, 0xFCB23B, true},   {"dailyBonusWindowText2", 72, 19, 0xFFFFFF, false},
    {"dailyBonusWindowText3", 226, 22, 0xFFFFFF, true},  {"dailyBonusWindowText4", 328, 18, 0xDCEEF2, false},
    {"dailyBonusWindowText5", 354, 18, 0xDCEEF2, false}, {"dailyBonusWindowText6", 380, 18, 0xDCEEF2, false},
};

} // namespace

void DailyBonusWindow::createChildren() {
    const auto background = addChild(createPicture(dailyBonusPath("background")));
    setSize(background->width(), background->height());
    addChild(createPicture(dailyBonusPath("backgroundOverlay")));
    placeIn(addChild(createPicture(dailyBonusPath("dash"))), {0, SEPARATOR_Y, width(), 0}, Anchor::TOP);

    for (const Line& line : LINES) {
        const auto format =
            line.isBold ? boldFormat(line.size, line.color) : regularFormat(line.size, line.color);
        addChild(dailyBonusLabel(localized(line.key), format))
            ->keepIn({TEXT_MARGIN, line.y, width() - 2 * TEXT_MARGIN, 0}, Anchor::TOP);
    }
    addDays();
    addInviteButton();
    footer_ = addComponent(make<DailyBonusFooter>());
    placeIn(footer_, area(), Anchor::BOTTOM);
    addCloseButton(*this);
}

void DailyBonusWindow::addDays() {
    // Every cell goes in at this same index and pushes the earlier ones up, so each day lies under
    // the day before it and the arrow points stay visible. With nine children before, day 1 goes
    // in at 9, then day 2 takes 9 and day 1 moves to 10.
    const int underEarlierDays = numChildren();
    int32_t day = 0;
    for (const int32_t value : VALUES) {
        // Taken before `day` is raised: the first cell stands at 23 with index 1, the fifth at 423
        // with index 5.
        const double x = FIRST_DAY.x + day * DAY_STEP;
        indicators_.push_back(addComponentAt(make<DailyBonusIndicator>(++day, value), underEarlierDays));
        indicators_.back()->setPosition(x, FIRST_DAY.y);
    }
}

void DailyBonusWindow::addInviteButton() {
    const std::string background = "background=@" + dailyBonusPath("buttons/inviteButton");
    const auto style = Style::of(
        {background, std::string("font=") + Font::STANDART_BOLD, "textSize=20", "textColor=0xFFFFFF"});
    const auto button = addComponent(make<BgButton>(style, localized("dailyBonusWindowButtonText")));
    placeIn(button, {0, INVITE_Y, width(), 0}, Anchor::TOP);
}

void DailyBonusWindow::show(int32_t day, int32_t value) {
    // All cells are set, not just the new one, because they start out lit. Day 3 lights 1 to 3 and
    // dims 4 and 5; a day past the last cell lights them all.
    for (const auto& indicator : indicators_)
        indicator->setSelected(indicator->index <= day);
    footer_->show(value);
}

} // namespace zoltary
