/*
 * Feeds notices about a turn into a started game and checks what the players' records, the event
 * list, the log and the sound player show afterwards. The fixture starts the game, so each test
 * begins with receive or with a small change to the table. Part of a notice takes effect at once
 * and part waits on a clock moved by hand, which is why checks stand on both sides of
 * clock.advance. takeEvents and takeLog hand over what has gathered since their last call, so a
 * check covers just the steps after the previous one.
 */
#include "platform/symbols/SymbolRegistry.h"
#include "tenura/GameStateTest.h"

namespace zoltary {

namespace {

class TurnNoticesTest : public GameStateTest {
protected:
    TurnNoticesTest() { startGame(); }

    /// From where, to where, how many steps, and the field he then stands on.
    std::array<int32_t, 4> walkOf(int32_t id) const {
        const PlayerData& walker = player(id);
        return {walker.animationField, walker.nextField, walker.turnCount, walker.currentField};
    }
};

TEST_F(TurnNoticesTest, ATurnThrowsTheDiceAndThenWalksTheToken) {
    for (const char* name : {"turn", "step"})
        SymbolRegistry::instance().add({name, AssetLibrary::Symbol::Kind::Sound, {Bytes{0}}});
    player(ME).placeOn(33);
    // Stands for an offer left open from before; the turn notice has to reset it to 0.
    game->exchangeFieldsOffer.offerPrice = 5;

    receive(Notice::TURN, {ME, 6, 5, 44, 1'700'000});
    EXPECT_THAT(takeEvents(), ElementsAre("onTurnEnd", "showGetTurnEvent"));
    // The goal is kept unwrapped while the field is wrapped on the board of 40: 33 + 6 + 5 = 44,
    // and 44 - 40 = 4.
    EXPECT_THAT(walkOf(ME), ElementsAre(33, 44, 11, 4));
    EXPECT_EQ(player(ME).money, 1'700'000);
    EXPECT_EQ(game->currentPlayer, &player(ME));
    EXPECT_EQ(game->turn, 1);
    EXPECT_TRUE(game->isTurnRecivied);
    EXPECT_EQ(game->exchangeFieldsOffer.offerPrice, 0);
    EXPECT_THAT(takeLog(), ElementsAre("logNextPlayer Ayşe Ö", "logDiceRoll 6 5"));

    clock.advance(50);
    EXPECT_THAT(takeEvents(), ElementsAre("getTurnEvent"));
    ASSERT_THAT(audio.playedNames(), ElementsAre("turn", "step"));
    // The step sound runs 510 ms for each of the 11 steps, 5610 ms in all. Stopping one
    // millisecond short pins down the exact end.
    clock.advance(11 * 510 - 1);
    EXPECT_FALSE(audio.played[1]->stopped);
    clock.advance(1);
    EXPECT_TRUE(audio.played[1]->stopped);

    receive(Notice::TOKEN_ARRIVED, {ME, 4});
    receive(Notice::TOKEN_ARRIVED, {BORA, 7});
    receive(Notice::COMPASS, {ME, 21});
    EXPECT_THAT(takeEvents(), ElementsAre("animationEndReceived", "animationEndNotify", "animationEndNotify",
                                          "compassEvent"));
    EXPECT_THAT(takeLog(), ElementsAre("logStopOn F4", "logStopOn F7"));
    // The compass sets a player down without a walk, so start, goal and field are all 21 and the
    // step count falls back to 0.
    EXPECT_THAT(walkOf(ME), ElementsAre(21, 21, 0, 21));
}

TEST_F(TurnNoticesTest, AThirdDoubleLeadsToPrisonAndADoubleOutOfIt) {
    // With 99 as the goal nobody walks: no walk event follows after the 50 ms, and the balance of
    // 0 in the notice is not taken over.
    receive(Notice::TURN, {ME, 4, 4, 99, 0});
    clock.advance(50);
    EXPECT_THAT(takeEvents(), ElementsAre("onTurnEnd"));
    EXPECT_THAT(takeLog(), ElementsAre("logNextPlayer Ayşe Öz", "logDiceRoll 4 4", "3 double in row"));
    EXPECT_EQ(player(ME).money, START_MONEY);

    receive(Notice::JAIL, {ME});
    EXPECT_THAT(takeEvents(), ElementsAre("onTurnEnd", "showTurnTimer", "jailNotify"));
    // He is in prison already when this second notice comes, and that adds showJailUI to the
    // events.
    receive(Notice::JAIL, {ME});
    EXPECT_THAT(takeEvents(), ElementsAre("onTurnEnd", "showTurnTimer", "showJailUI", "jailNotify"));

    receive(Notice::JAIL_DICE, {BORA, 1, 2});
    receive(Notice::JAIL_DICE, {ME, 1, 2});
    EXPECT_THAT(takeEvents(), ElementsAre("jailDice", "onTurnEnd"));

    receive(Notice::JAIL_DICE, {ME, 6, 6});
    // Leaving prison waits a full 1000 ms, so at 999 he must still count as jailed.
    clock.advance(999);
    EXPECT_TRUE(player(ME).isJail);
    clock.advance(1);
    EXPECT_THAT(takeEvents(), ElementsAre("showGetTurnEvent", "getTurnEvent"));
    // The walk starts from field 30: 30 + 12 = 42, which wraps to field 2.
    EXPECT_THAT(walkOf(ME), ElementsAre(30, 42, 12, 2));
    EXPECT_FALSE(player(ME).isJail);
    EXPECT_EQ(game->currentPlayer, &player(ME));
}

TEST_F(TurnNoticesTest, RentBailAndOtherChangesMoveMoney) {
    receive(Notice::RENT, {1, ME, BORA, 4000});
    receive(Notice::JAIL_PAID, {ME});
    receive(Notice::MONEY, {CEM, 900, -100, 4});
    // A change of 0 still sets the balance, from 900 to 800, but raises no event and writes no log
    // line.
    receive(Notice::MONEY, {CEM, 800, 0, 4});

    EXPECT_EQ(player(ME).money, START_MONEY - 54'000);
    EXPECT_EQ(player(BORA).money, START_MONEY + 4000);
    EXPECT_EQ(player(CEM).money, 800);
    EXPECT_THAT(takeEvents(), ElementsAre("moneyChange 1 -4000", "moneyChange 2 4000", "moneyChange 1 -50000",
                                          "moneyChange 3 -100"));
    EXPECT_THAT(takeLog(), ElementsAre("logPayForStay", "logSubMoney Ayşe Ö 4000", "logAddMoney Bora T 4000",
                                       "logPayForUnjail Ayşe Ö", "logSubMoney Ayşe Öz 50000",
                                       "logMoneyUpdate Cem - 100"));
}

TEST_F(TurnNoticesTest, ACardComesFromTheDeckOfTheFieldThePlayerStandsOn) {
    receive(Notice::CARD, {3});
    game->currentPlayer = &player(BORA);
    // Five card notices arrive in this test and three cards are shown, so a notice without a
    // matching field must pass quietly.
    for (const int32_t index : {8, 17, 36, 1}) {
        player(BORA).placeOn(index);
        receive(Notice::CARD, {3});
    }
    EXPECT_THAT(takeEvents(), ElementsAre("onShowFieldInfo suprizCard3", "onShowFieldInfo suprizCard3",
                                          "onShowFieldInfo loveField3"));
}

TEST_F(TurnNoticesTest, DeadlinesDemandsAndDrawsReachTheTable) {
    receive(Notice::TURN_DEADLINE, {Clock::instance().wallTime() + 14'000});
    // A deadline already past is handed on as a negative remainder, -20, and not cut off at 0.
    receive(Notice::TURN_DEADLINE, {Clock::instance().wallTime() - 20});
    receive(Notice::RACKET, {70'000});
    EXPECT_EQ(game->recketData.moneyAmount, 70'000);
    receive(Notice::RACKET_ANSWER, {140'000});
    EXPECT_EQ(game->recketData.moneyAmount, 140'000);
    receive(Notice::DRAW_OFFER, {BORA});
    receive(Notice::DRAW_REJECTED);
    EXPECT_THAT(takeEvents(), ElementsAre("setTurnTimer 14000", "setTurnTimer -20", "showRecketInfo",
                                          "showDrawRequest", "hideWaiting"));
}

TEST_F(TurnNoticesTest, DelayedWalksEndWithTheGame) {
    receive(Notice::TURN, {BORA, 1, 2, 3, 0});
    receive(Notice::JAIL_DICE, {ME, 2, 2});
    receive(Notice::GAME_CLOSE);
    receive(Notice::GAME_START, {TABLE, GAME + 1, list({ME, BORA}), list({0, 1})});
    takeEvents();
    // One second covers both the 50 ms wait of the turn and the 1000 ms wait of the prison dice. A
    // walk surviving from the closed game would move a token in the new one.
    clock.advance(1000);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(player(ME).currentField, 0);
}

} // namespace

} // namespace zoltary
