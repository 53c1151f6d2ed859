/*
 * Fills the shared box with the result of a game: an amount with a money icon and a hint for a
 * paying result, a paragraph for a loss. Both layouts let the base place header and buttons first,
 * then fit their content into body().
 */
#include "gameui/gamefield/gamePopUps/ResultPopups.h"

#include "ui/Toolkit.h"

namespace zoltary {

void PrizePopup::createChildren() {
    GamePopup::createChildren();
    moneyIcon_ = addChild(createPicture("res/tenura/ui/lobby/header/icon_megalira.png"));
    infoText_ = addChild(fixedLabel("", 24, TEXT_COLOR, outlineGlow(0xFCB23B, 3, 3)));
    hintText_ = addParagraph(hintKey_, 20, 70);
}

void PrizePopup::show(const std::string& winValue) {
    infoText_->setText(winValue);
    onResize();
}

void PrizePopup::layoutChildren() {
    GamePopup::layoutChildren();
    // The icon is placed twice: the column fixes the height of its line above the hint, then the
    // row moves it aside to make room for the amount.
    const Rect lines = placeColumn({moneyIcon_, hintText_}, 14, body(), Anchor::CENTRE);
    placeRow({infoText_, moneyIcon_}, 8, lines, Anchor::TOP);
}

void LoseGamePopup::createChildren() {
    GamePopup::createChildren();
    infoText_ = addParagraph("loseGamePopUpInfo", 21, 150);
    addWaysOut();
}

void LoseGamePopup::layoutChildren() {
    GamePopup::layoutChildren();
    centreIn(infoText_, body());
}

} // namespace zoltary
