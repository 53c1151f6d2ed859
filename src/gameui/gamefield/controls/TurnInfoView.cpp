/*
 * Shows the current player's name above an underlined turn number. The event getTurnEvent is only
 * a signal: both values are read from GameData when it arrives, so they must be up to date by
 * then.
 */
#include "gameui/gamefield/controls/TurnInfoView.h"

#include "tenura/core/GameData.h"
#include "ui/Toolkit.h"

namespace zoltary {
namespace {

constexpr uint32_t INK = 0x5A3512;
constexpr double NAME_WIDTH = 200;
constexpr double TURN_LINE_TOP = 15;

} // namespace

TurnInfoView::TurnInfoView(GameData& gameData) : gameData_(&gameData) {}

void TurnInfoView::createChildren() {
    setTouchable(false);
    name_ = addChild(boldLabel("", 12.5, INK));
    name_->fitWidth(NAME_WIDTH);
    turn_ = addChild(TextFieldUtil::createTextField("", regularFormat(10, INK).with({.underline = true})));
    turn_->setY(TURN_LINE_TOP);
}

void TurnInfoView::initialize() {
    describe("game", "getTurnEvent", {this, &TurnInfoView::showTurn});
}

void TurnInfoView::showTurn() {
    // Between games there may be no player to name. The labels then keep the text they have.
    if (!gameData_->currentPlayer)
        return;
    name_->setText(gameData_->currentPlayer->playerName);
    turn_->setText("Turn #" + std::to_string(gameData_->turn));
}

void TurnInfoView::reset() {
    name_->setText("");
    turn_->setText("");
}

} // namespace zoltary
