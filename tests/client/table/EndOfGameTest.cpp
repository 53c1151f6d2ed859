/*
 * Ends games in the ways a player can meet: a win, a bankruptcy, an agreed draw and giving up.
 * Each test starts at a table of three with the rivals parked, and defeats rivals on the server to
 * bring the end near. Popups are then answered by pressing, and most paths finish by checking the
 * return to the lobby. Clearing the peer's onData cuts the client's messages off from the server
 * while the server can still send, which exposes the states where the client waits for an answer.
 */
#include "client/support/GameFixture.h"
#include "gameui/dialogs/Alert.h"
#include "gameui/dialogs/WaitingPopUp.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/controls/TurnTimer.h"
#include "gameui/gamefield/gamePopUps/LeaveGamePopup.h"
#include "gameui/gamefield/gamePopUps/ResultPopups.h"
#include "gameui/settings/SettingsWindow.h"
#include "tenura/config/Texts.h"
#include "ui/controls/SpriteButton.h"
#include "ui/effects/FireworksAnimation.h"

namespace zoltary {
namespace {

using namespace testing;

constexpr int SIVAS = 6;

struct EndOfGame : GameFixture {
    void SetUp() override {
        startGame();
        parkRivals();
    }

    void expectInLobby() {
        EXPECT_EQ(scene(), "lobbyScene");
        // The server must have let go of the player too, not just the client's scene have changed.
        EXPECT_EQ(server.games().attendedBy(me()), nullptr);
    }
};

TEST_F(EndOfGame, TheWinnerGetsThePotAndFireworksOverATableThatTakesNoTouches) {
    landOn(SIVAS);
    game().defeat(rival(0));
    game().defeat(rival(1));
    clock.advance(4000);
    // The call is itself the check, as it throws when the popup lacks a label with exactly this
    // text.
    findLabel("300", findShown<WinGamePopup>());
    EXPECT_TRUE(isShown<FireworksAnimation>());
    EXPECT_THAT(audio.playedNames(), Contains("win"));
    EXPECT_FALSE(hasChoice() || isShown<TurnTimer>());
    screenshot("table-win");

    // The button is still found, but the touch must not reach it.
    press("gameSettings");
    EXPECT_FALSE(isShown<SettingsWindow>());
    press("alertOkButton");
    expectInLobby();

    startGame();
    EXPECT_FALSE(isShown<WinGamePopup>() || isShown<FireworksAnimation>());
}

TEST_F(EndOfGame, AWinDuringAnUnansweredPurchaseCanBeConfirmed) {
    landOn(SIVAS);
    game().defeat(rival(0));
    // Only the place is kept, so that the tap needs no further search.
    const Point buy = centreOf(findLabel(localized("controlPanelBuy")));
    // The server goes deaf: neither the purchase nor its refusal arrives.
    backEnd.network.peer().onData = nullptr;
    tap(buy);
    // tap() does not move the clock as press() would, so the win is decided before any time passes
    // after the purchase.
    game().defeat(rival(1));
    settle();
    press("alertOkButton");
    EXPECT_EQ(scene(), "lobbyScene");
}

TEST_F(EndOfGame, ABankruptMayWatchOnAndLeaveLater) {
    game().setMoney(me(), 100'000);
    landOn(38);
    press("controlPanelEndTurnSurrender");
    EXPECT_THAT(audio.playedNames(), Contains("lose"));
    screenshot("table-lose");
    // Searched within the popup, so that a label with the same text elsewhere cannot be pressed
    // instead.
    press(findLabel(localized("alertCancelButton"), findShown<LoseGamePopup>()));

    // Checked every 50 milliseconds of clock time, so the turn has to last long enough for one
    // check to fall into it.
    runUntil([&] { return game().turnNumber() == 4; });
    settle();
    // Also covers the local player, who must be gone from the client's data like any other who is
    // out.
    expectInStep();
    EXPECT_FALSE(hasChoice());
    screenshot("table-out");

    press("gameExit");
    press("alertOkButton");
    expectInLobby();
}

TEST_F(EndOfGame, TheLastTwoMayAgreeOnADraw) {
    game().defeat(rival(1));
    // The first request is refused and the second accepted, so the button has to work again after
    // a refusal.
    game().script().answers = {false, true};
    landOn(0);
    press("controlPanelDraw");
    EXPECT_TRUE(isShown<WaitingPopUp>());
    EXPECT_TRUE(panels().controlPanelView->drawButton->disabled());
    runUntil([] { return !isShown<WaitingPopUp>(); });

    press("controlPanelDraw");
    runUntil([] { return isShown<DrawGamePopup>(); });
    EXPECT_FALSE(isShown<WaitingPopUp>());
    screenshot("table-draw");

    Texts::instance().switchLanguage("fr_FR");
    findLabel(localized("drawPopupHeader"));
    // Half of the pot of 300 that a sole winner gets.
    findLabel("150", findShown<DrawGamePopup>());
    press("alertOkButton");
    expectInLobby();
}

TEST_F(EndOfGame, ARivalsDrawRequestIsRefusedOrAccepted) {
    game().defeat(rival(1));
    for (const char* answer : {"alertCancelButton", "alertOkButton"}) {
        landOn(0);
        game().script().drawRequests = {rival()};
        // Ends the local player's turn, so that the rival can come to his and make the request.
        playTurn();
        runUntil([] { return showsText(localized("drawRequest")); });
        press(answer);
        // Either answer must end the negotiation on the server; the refusal comes first, so that
        // the game goes on for the second round.
        EXPECT_NE(game().phase(), standin::Phase::Negotiating);
    }
    EXPECT_TRUE(isShown<DrawGamePopup>());
}

TEST_F(EndOfGame, WhoGivesUpWaitsForTheServerAndSeesNoResult) {
    landOn(SIVAS);
    press("gameExit");
    screenshot("table-leave");
    press("alertCancelButton");
    EXPECT_FALSE(isShown<LeaveGamePopup>());
    EXPECT_TRUE(game().isPlaying(me()));

    press("gameExit");
    backEnd.network.peer().onData = nullptr;
    press("alertOkButton");
    // The server never got the request, so the popup must stay open and cancelling must have no
    // effect.
    press("alertCancelButton");
    EXPECT_TRUE(isShown<LeaveGamePopup>());

    // Stands for the server's answer: the result reaches the client, which goes to the lobby
    // without the losing sound.
    game().defeat(me());
    settle();
    EXPECT_EQ(scene(), "lobbyScene");
    EXPECT_THAT(audio.playedNames(), Not(Contains("lose")));
}

} // namespace
} // namespace zoltary
