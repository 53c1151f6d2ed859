/*
 * Plays a turn with the board's action buttons in a running game and checks the fields after each
 * pick. A button turns a mode on, a press on a suitable tile carries it out, and the mode ends
 * with that.
 */
#include "client/support/GameFixture.h"
#include "gameui/gamefield/board/GameFieldLayer.h"
#include "gameui/gamefield/board/GameFieldView.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/tiles/FieldViewBase.h"
#include "ui/controls/SpriteButton.h"

namespace zoltary {
namespace {

struct BoardInAGame : GameFixture {};

TEST_F(BoardInAGame, EachActionButtonAllowsOnePickWhichTheServerCarriesOut) {
    startGame(5);
    for (const int index : {6, 7, 9, 15, 31})
        game().giveField(me(), index);
    for (const int index : {21, 22, 24})
        game().giveField(rival(), index, 3);
    landOn(7);
    const ControlPanel& actions = *panels().controlPanelView;
    const GameFieldView& board = *panels().gameFieldView->gameFieldView;

    press(*actions.upgradeButton);
    screenshot("board-upgrade");
    // Field 15 is a line and cannot be built on, so this press changes nothing and the mode waits
    // for the next one.
    pressTile(15);
    EXPECT_EQ(board.state(), BoardState::upgradeState);
    pressTile(9);
    EXPECT_EQ(field(9).level(), 1);
    EXPECT_EQ(board.state(), BoardState::normalState);

    press(*actions.mortgageButton);
    pressTile(15);
    // The press on 15 has used up the pick, so 31 stays as it is.
    pressTile(31);
    EXPECT_TRUE(field(15).mortgage());
    EXPECT_FALSE(field(31).mortgage());

    // Held down so that the card is open for the screenshot.
    stage.pointerDown(centreOf(board.tileAt(22)));
    settle();
    screenshot("board-card");
    stage.pointerUp(centreOf(board.tileAt(22)));

    press(*actions.buyButton);
    pressTile(15);
    EXPECT_FALSE(field(15).mortgage());

    press(*actions.sellButton);
    pressTile(31);
    EXPECT_EQ(field(31).owner(), nullptr);
    expectInStep();
}

} // namespace
} // namespace zoltary
