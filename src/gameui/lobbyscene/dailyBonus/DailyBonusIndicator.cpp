/*
 * Draws one day's cell from two pictures, a body and a corner to its right, with the day and its
 * amount written on the body. setSelected() swaps both pictures and recolours both texts, so the
 * cell changes as a whole.
 */
#include "gameui/lobbyscene/dailyBonus/DailyBonusIndicator.h"

#include "gameui/lobbyscene/dailyBonus/DailyBonusLook.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr uint32_t LIT = 0xFFCC66;
constexpr uint32_t UNLIT = 0xCCCCCC;
constexpr Rect DAY_LINE{14, 7, 84, 20};
constexpr Rect AMOUNT_LINE{14, 27, 84, 34};

} // namespace

void DailyBonusIndicator::createChildren() {
    body_ = addChild(make<Bitmap>());
    corner_ = addChild(make<Bitmap>());

    const std::string day = std::to_string(index) + localized("dailyBonusWindowIndicatorText");
    day_ = addChild(dailyBonusLabel(day, boldFormat(14, LIT)));
    day_->keepIn(DAY_LINE);
    amount_ = addChild(fixedLabel(std::to_string(value), 26, LIT, textShadow()));
    amount_->applyFormat({.italic = true});
    amount_->keepIn(AMOUNT_LINE);

    // Gives the two empty bitmaps their pictures, so it must come before their widths are read,
    // and after the labels, which it recolours. The cell keeps the size of its lit look.
    setSelected(true);
    corner_->setX(body_->width());
    setSize(corner_->right(), body_->height());
}

void DailyBonusIndicator::setSelected(bool selected) {
    selected_ = selected;
    const std::string look = selected ? "indicator/selected" : "indicator/normal";
    body_->setBitmapData(pictureData(dailyBonusPath(look)));
    corner_->setBitmapData(pictureData(dailyBonusPath(look + "Corner")));
    for (const auto& line : {day_, amount_})
        line->applyFormat({.color = selected ? LIT : UNLIT});
}

} // namespace zoltary
