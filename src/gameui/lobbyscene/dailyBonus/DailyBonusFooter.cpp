/*
 * Draws the strip that names the credited amount, with a text on either side of the number, a line
 * below and a gift at both ends. The number stands in a centred box, and the side texts are fitted
 * around it, so show() has to lay them out again whenever the number changes.
 */
#include "gameui/lobbyscene/dailyBonus/DailyBonusFooter.h"

#include "gameui/lobbyscene/dailyBonus/DailyBonusLook.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr double GIFT_MARGIN = 15;
/// The texts keep this far from both sides, clear of the gifts.
constexpr double TEXT_MARGIN = 85;
constexpr double AMOUNT_Y = 8;
constexpr double AMOUNT_WIDTH = 150;
constexpr double GAP_BEFORE = 15;
constexpr double GAP_AFTER = 20;
constexpr double LAST_LINE_Y = 60;

} // namespace

void DailyBonusFooter::createChildren() {
    const auto background = addChild(createPicture(dailyBonusPath("backgroundFooter")));
    setSize(background->width(), background->height());

    const auto leftGift = addChild(createPicture(dailyBonusPath("icons/gift")));
    // Mirrored before it is placed, so that the placing works with the turned picture.
    leftGift->setScaleX(-1);
    placeIn(leftGift, area(), Anchor::LEFT, GIFT_MARGIN);
    placeIn(addChild(createPicture(dailyBonusPath("icons/gift"))), area(), Anchor::RIGHT, GIFT_MARGIN);

    amount_ = addChild(fixedLabel("0", 42, 0xFCB23B, textShadow()));
    amount_->keepIn({(width() - AMOUNT_WIDTH) / 2, AMOUNT_Y, AMOUNT_WIDTH, LAST_LINE_Y - AMOUNT_Y});
    before_ = addChild(dailyBonusLabel(localized("dailyBonusWindowFooterText1"), boldFormat(20, 0xFFFFFF)));
    after_ = addChild(dailyBonusLabel(localized("dailyBonusWindowFooterText2"), boldFormat(20, 0xFFFFFF)));
    addChild(dailyBonusLabel(localized("dailyBonusWindowFooterText3"), regularFormat(16, 0xDCEEF2)))
        ->keepIn({TEXT_MARGIN, LAST_LINE_Y, width() - 2 * TEXT_MARGIN, 0}, Anchor::TOP);
}

void DailyBonusFooter::layoutChildren() {
    UIComponent::layoutChildren();
    // The width between the margin and the number. With the number at x 200 it is 115: the text
    // before gets at most 100 and starts no further left than 85.
    const double room = amount_->x() - TEXT_MARGIN;
    before_->fitWidth(room - GAP_BEFORE);
    after_->fitWidth(room - GAP_AFTER);
    // Placed after the fitting, since the left text's x depends on its final width.
    placeLeftOf(before_, amount_, GAP_BEFORE);
    placeRightOf(after_, amount_, GAP_AFTER);
}

void DailyBonusFooter::show(int32_t value) {
    amount_->setText(std::to_string(value));
    onResize();
}

} // namespace zoltary
