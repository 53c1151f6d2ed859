/*
 * Plays games from the first turn to the result and compares client and server at the pause after
 * a turn. playToTheEnd() moves the clock in small steps, and at each step either compares a
 * finished turn or answers what the player is asked. The loop ends when he is out of the game or
 * at the first failed check, and the result windows are then held against the server's outcome.
 */
#include "client/support/GameFixture.h"
#include "gameui/dialogs/Alert.h"
#include "gameui/gamefield/exchangeUI/ExchangeOfferPopUp.h"
#include "gameui/gamefield/gamePopUps/ResultPopups.h"

namespace zoltary {
namespace {

/// The dice are free. The local player buys what he can afford, takes every trade and no draw.
template <int SEATS, int ROUNDS>
struct WholeGame : GameFixture {
    // The number of seats is also the seed, so the dice differ between the three games but repeat
    // from run to run. The round limit makes sure a game comes to an end.
    WholeGame()
        : GameFixture(
              {.server = {.seed = SEATS, .ambience = false, .dailyBonus = false, .roundLimit = ROUNDS}}) {}

    bool isAsked() const { return hasChoice() || isShown<ExchangeOfferPopUp>() || isShown<Alert>(); }

    void answer() {
        if (isShown<ExchangeOfferPopUp>())
            press("exchangeUiAccept");
        else
            playTurn();
    }

    void playToTheEnd() {
        startGame(SEATS);
        int32_t comparedTurn = 0;
        // A pause can outlast several steps of 150, so the turn number is remembered and a turn is
        // not compared twice.
        const auto isTurnOver = [&] {
            return game().phase() == standin::Phase::Pause && game().turnNumber() > comparedTurn;
        };
        while (game().isPlaying(me()) && !HasFailure()) {
            clock.advance(150);
            if (isTurnOver()) {
                // Lets the client deal with what is due at this very moment without moving time
                // on, so that both sides are compared at the same point.
                clock.advance(0);
                comparedTurn = game().turnNumber();
                expectInStep();
            } else if (hasChoice() || (game().phase() == standin::Phase::Negotiating && isAsked())) {
                if (game().round() == ROUNDS - 2)
                    screenshot("game-of-" + std::to_string(SEATS));
                answer();
            }
        }
        settle();
        expectInStep();
        // Guards against a loop that ended early and compared next to nothing: three seats need a
        // turn number above 30.
        EXPECT_GT(comparedTurn, 10 * SEATS);
        EXPECT_EQ(isShown<WinGamePopup>(), game().player(me()).outcome == standin::Outcome::Win);
        EXPECT_EQ(isShown<LoseGamePopup>(), game().player(me()).outcome == standin::Outcome::Loss);

        press("alertOkButton");
        EXPECT_EQ(scene(), "lobbyScene");
        EXPECT_EQ(server.games().attendedBy(me()), nullptr);
    }
};

using WholeGameOfThree = WholeGame<3, 30>;
using WholeGameOfFour = WholeGame<4, 20>;
using WholeGameOfFive = WholeGame<5, 16>;

TEST_F(WholeGameOfThree, IsInStepWithTheServerAfterEveryTurn) {
    playToTheEnd();
}

TEST_F(WholeGameOfFour, IsInStepWithTheServerAfterEveryTurn) {
    playToTheEnd();
}

TEST_F(WholeGameOfFive, IsInStepWithTheServerAfterEveryTurn) {
    playToTheEnd();
}

} // namespace
} // namespace zoltary
