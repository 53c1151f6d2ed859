/*
 * Plays single turns of the local player through the real buttons and compares texts, timer,
 * sounds and fields with what the server's rules lead to. A test scripts dice, luck or answers
 * first, brings the player to a field with landOn(), presses its choices and closes with
 * endTurn(). The rivals are parked at the start, so the local player's turns are the ones under
 * test. Scripts have to be set before the step that uses them, since the server takes its
 * decisions as the clock runs.
 */
#include "client/support/GameFixture.h"
#include "core/broadcasting/Bus.h"
#include "gameui/dialogs/Alert.h"
#include "gameui/dialogs/WaitingPopUp.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/controls/DuoController.h"
#include "gameui/gamefield/controls/InfoPanelView.h"
#include "gameui/gamefield/controls/TurnTimer.h"
#include "gameui/gamefield/exchangeUI/ExchangeFieldsUI.h"
#include "gameui/gamefield/exchangeUI/ExchangeOfferPopUp.h"
#include "gameui/gamefield/exchangeUI/ExchangeSlider.h"
#include "gameui/gamefield/playerCards/PlayerCard.h"
#include "gameui/gamefield/riskUI/RiskFieldController.h"
#include "gameui/lobbyscene/shop/ShopPopup.h"
#include "tenura/config/Texts.h"
#include "ui/controls/SpriteButton.h"

namespace zoltary {
namespace {

using namespace testing;

constexpr int SIVAS = 6;
// Exactly this sum must do for the purchase and one less must not, so the tests set the player's
// money to it and to 99'999.
constexpr int32_t SIVAS_PRICE = 100'000;
constexpr int RACKET = 10;
constexpr int RISK = 12;
constexpr int BONUS = 23;
constexpr int PRISON = 30;
constexpr int MAFIA = 32;

struct Turn : GameFixture {
    void SetUp() override {
        startGame();
        parkRivals();
    }

    void give(standin::UserId player, std::initializer_list<int> fields) {
        for (const int index : fields)
            game().giveField(player, index);
    }

    // Needs the action panel on the screen. The names come in the order of the list below, not in
    // that of the layout, and ElementsAre in the tests relies on it.
    std::vector<std::string> enabledActions() const {
        const ControlPanel& panel = findShown<ControlPanel>();
        std::vector<std::string> names;
        for (const auto& [name, button] : {std::pair{"build", panel.upgradeButton},
                                           {"sell", panel.sellButton},
                                           {"mortgage", panel.mortgageButton},
                                           {"buy back", panel.buyButton},
                                           {"exchange", panel.exchangButton},
                                           {"draw", panel.drawButton}}) {
            if (!button->disabled())
                names.emplace_back(name);
        }
        return names;
    }

    // Gives an empty string when the panel shows no text, so a test can compare with "" to see
    // that the hint is gone.
    std::string hint() const {
        const auto texts = shownTexts(*panels().infoPanelView);
        return texts.empty() ? "" : texts.front();
    }

    // An invisible timer is reported as a word of its own, so that a test can wait for it or
    // compare with it as with any shown number.
    std::string timer() const {
        return panels().turnTimer->visible() ? shownTexts(*panels().turnTimer).at(0) : "hidden";
    }

    // The panel is dimmed while the dice lie there. Its full alpha tells that the hint can be
    // read, and a screenshot before that would show it faded.
    void waitForHint() {
        runUntil([&] { return panels().infoPanelView->alpha() == 1; }, 2000);
    }

    void act(std::string_view actionKey, int field) {
        press(actionKey);
        pressTile(field);
        expectInStep();
    }

    // Needs the action panel, so a question about a purchase, a racket or a risk has to be
    // answered first.
    void endTurn() {
        press("controlPanelEndTurn");
        EXPECT_FALSE(hasChoice());
        expectInStep();
    }

    // Asks the first rival for one of his fields and gives nothing in return. The field has to be
    // his already. The method returns with the proposal sent, so the scripted answer has to be in
    // place before the call.
    void proposeToTake(int field) {
        press("controlPanelExchange");
        const PlayerCard& card = *gameData().getPlayer(rival())->playerInfoView;
        // Below the picture, which would open the profile.
        tap(card.localToGlobal({card.width() / 2, card.height() - 10}));
        pressTile(field);
        press("exchangeUiNext");
        press("exchangeUiAccept");
    }
};

TEST_F(Turn, AFreeFieldIsOfferedToWhoCanJustPayAndBoughtOnce) {
    game().setMoney(me(), SIVAS_PRICE);
    landOn(SIVAS);
    EXPECT_LT(panels().infoPanelView->alpha(), 1) << "The dice still lie there";
    waitForHint();
    EXPECT_THAT(hint(), EndsWith("\n\n" + localized("gameBuyCityHint") + " 100.000"));
    EXPECT_TRUE(showsText("Turn #1"));
    screenshot("table-buy");

    audio.played.clear();
    // A second purchase would be refused, and the refusal would cover the table.
    const Point buy = centreOf(*panels().duoChoosePopup->button1);
    // The pointer events go straight to the stage with no step of the clock between them, so the
    // second press arrives before the answer to the first.
    for (int presses = 0; presses < 2; ++presses) {
        stage.pointerDown(buy);
        stage.pointerUp(buy);
    }
    settle();
    EXPECT_EQ(field(SIVAS).owner(), &myPlayer());
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(timer(), "10");
    // Charged once: a second deduction would have played this sound again.
    EXPECT_THAT(audio.playedNames(), Contains("moneySub").Times(1));
    expectInStep();

    // 100'000 - 100'000 leaves him with nothing, and the end button now speaks of surrender. The
    // mortgage below brings money in before the turn is ended.
    findLabel(localized("controlPanelEndTurnSurrender"));
    screenshot("table-surrender");
    act("controlPanelMortgage", SIVAS);
    EXPECT_THAT(audio.playedNames(), Contains("moneyAdd"));
    endTurn();
}

TEST_F(Turn, AFieldThatIsDeclinedOrTooDearStaysFree) {
    landOn(SIVAS);
    press("controlPanelBuyCancel");
    EXPECT_THAT(enabledActions(), IsEmpty());
    EXPECT_EQ(timer(), "10");
    endTurn();

    game().setMoney(me(), SIVAS_PRICE - 1);
    landOn(SIVAS);
    EXPECT_FALSE(isShown<DuoController>());
    endTurn();
    EXPECT_EQ(field(SIVAS).owner(), nullptr);
}

TEST_F(Turn, BuildsOnceInEachTenuraAndThenSells) {
    // These are two complete tenuras, 1 with 3 and 37 with 39, so one build in each is possible
    // within a turn.
    give(me(), {1, 3, 37, 39});
    landOn(1);
    EXPECT_THAT(enabledActions(), ElementsAre("build", "sell", "mortgage", "exchange"));
    screenshot("table-actions");
    act("controlPanelBuldBranch", 1);
    EXPECT_THAT(enabledActions(), Contains("build"));
    act("controlPanelBuldBranch", 39);
    EXPECT_THAT(enabledActions(), Not(Contains("build")));
    EXPECT_EQ(field(1).level() + field(39).level(), 2);
    endTurn();

    landOn(1);
    // With a level in each tenura the mortgage is gone from the list, although fields 3 and 37
    // have no level themselves.
    EXPECT_THAT(enabledActions(), ElementsAre("build", "sell", "exchange"));
    // It takes two sales to part with field 39: the first takes back the level built above, the
    // second gives up the field itself.
    act("controlPanelSell", 39);
    act("controlPanelSell", 39);
    EXPECT_EQ(field(39).owner(), nullptr);
    endTurn();
}

TEST_F(Turn, MortgagesAndBuysBack) {
    give(me(), {SIVAS});
    landOn(SIVAS);
    act("controlPanelMortgage", SIVAS);
    EXPECT_TRUE(field(SIVAS).mortgage());
    endTurn();

    landOn(SIVAS);
    EXPECT_THAT(enabledActions(), ElementsAre("sell", "buy back", "exchange"));
    // The same key that answers a purchase question here sits on the action panel and buys back a
    // mortgaged field, which is why a tile has to be pressed after it.
    act("controlPanelBuy", SIVAS);
    EXPECT_FALSE(field(SIVAS).mortgage());
    endTurn();
}

TEST_F(Turn, AnExchangeGetsItsLongerTimeOnceAndWaitsForTheAnswer) {
    give(me(), {SIVAS});
    give(rival(), {39});
    landOn(SIVAS);
    press("controlPanelExchange");
    EXPECT_FALSE(hasChoice());
    EXPECT_EQ(timer(), "30");
    clock.advance(5000);
    press("exchangeUiCancel");
    EXPECT_FALSE(isShown<ExchangeFieldsUI>());

    game().script().answers = {true};
    proposeToTake(39);
    // The longer time is granted once in a turn. The first opening showed 30 and 5 seconds went
    // by, so the second goes on from about 25, less what the presses take, and does not return to
    // 30.
    EXPECT_EQ(timer(), "24");
    EXPECT_TRUE(isShown<WaitingPopUp>());
    EXPECT_FALSE(hasChoice());
    screenshot("table-waiting");

    // The answer comes within the same turn, so this waits for the choice to be handed back, not
    // for another round.
    waitForMyTurn();
    EXPECT_FALSE(isShown<WaitingPopUp>());
    EXPECT_EQ(field(39).owner(), &myPlayer());
    endTurn();
}

TEST_F(Turn, ARivalsOfferIsAnsweredOrGoesWithHisTurn) {
    give(me(), {SIVAS, 39});
    // Each rival offers 250'000 and no field for one field of the local player. Two offers are
    // needed, one to accept and one to leave unanswered.
    for (const auto& [proposer, wanted] : {std::pair{rival(0), SIVAS}, {rival(1), 39}})
        game().script().offers[proposer] = {proposer, me(), 0, 250'000, {wanted}, {}};
    landOn(SIVAS);
    endTurn();

    runUntil([] { return isShown<ExchangeOfferPopUp>(); });
    screenshot("table-offer");
    press("exchangeUiAccept");
    EXPECT_EQ(field(SIVAS).owner(), gameData().getPlayer(rival()));
    EXPECT_FALSE(hasChoice() || isShown<ExchangeOfferPopUp>());

    runUntil([] { return isShown<ExchangeOfferPopUp>(); });
    // The second offer is left open while the clock runs on to the next turn of the local player,
    // by which time it has to be gone.
    landOn(39);
    EXPECT_FALSE(isShown<ExchangeOfferPopUp>());
    endTurn();
}

TEST_F(Turn, PrisonIsLeftByBailOrByADouble) {
    // The button belongs to a popup that is kept in the panels, so the reference can be taken
    // before the popup is shown and serves for both visits.
    const auto& bail = *panels().duoChoosePopup->button1;
    // One short of the bail, so the button is there but disabled. The later 50'000 is just enough.
    game().setMoney(me(), 49'999);
    landOn(PRISON);
    EXPECT_EQ(game().round(), 2) << "Nothing is offered on the way in";
    EXPECT_EQ(hint(), asShown(localized("gameJailHint")));
    EXPECT_TRUE(bail.disabled());
    screenshot("table-prison");
    game().script().roll(me(), 1, 2);
    press("controlPanelPrisonEscape");
    EXPECT_FALSE(hasChoice());
    EXPECT_EQ(hint(), "");

    game().setMoney(me(), 50'000);
    waitForMyTurn();
    EXPECT_FALSE(bail.disabled());
    game().script().roll(me(), 5, 5);
    press("controlPanelPrisonEscape");
    waitForMyTurn();
    // The double frees him and moves him too: 30 + 5 + 5 = 40, which on this board of 40 fields is
    // field 0.
    EXPECT_EQ(myPlayer().currentField, 0);
    endTurn();

    landOn(PRISON);
    game().script().roll(me(), 1, 2);
    press("controlPanelPrisonPay");
    waitForMyTurn();
    EXPECT_EQ(myPlayer().currentField, 33);
    // The 50'000 he was given went on the bail, so the 200'000 is income from in between, when he
    // came to field 0.
    EXPECT_EQ(myPlayer().money, 200'000);
    endTurn();
}

TEST_F(Turn, TheRacketIsPaidOrReported) {
    // Paying takes no luck, so this single unlucky outcome is still there for the call to the
    // police in the second pass. That call then costs twice the demand.
    game().script().luck = {false};
    for (const auto& [choice, demandsPaid] :
         {std::pair{"controlPanelRecketPay", 1}, {"controlPanelRecketCallPolice", 2}}) {
        landOn(RACKET);
        waitForHint();
        const int32_t demand = gameData().recketData.moneyAmount;
        const int32_t before = myPlayer().money;
        // The text is put together from whole thousands: a demand of 120'000 reads 120.000.
        EXPECT_EQ(hint(), asShown(localized("fieldHintRecket", std::to_string(demand / 1000) + ".000")));
        EXPECT_FALSE(isShown<ControlPanel>());
        screenshot("table-racket");
        press(choice);
        EXPECT_EQ(myPlayer().money, before - demandsPaid * demand);
        endTurn();
    }
}

TEST_F(Turn, TheRiskIsOfferedOnceATurn) {
    give(me(), {SIVAS});
    give(rival(), {39});
    game().script().luck = {true};
    landOn(RISK);
    screenshot("table-risk");
    tap(*findShown<ExchangeSlider>().valueText);
    type("5000");
    press("riskFieldUiApply");
    // The stake of 5'000 is won on top of the 1'500'000 he started with.
    EXPECT_EQ(myPlayer().money, 1'505'000);

    // A refused exchange hands the choice back within the same turn, and that return must not
    // bring up the risk again. The fields given above are there to make this exchange possible.
    game().script().answers = {false};
    proposeToTake(39);
    waitForMyTurn();
    EXPECT_FALSE(isShown<RiskFieldController>());
    endTurn();

    landOn(RISK);
    press("riskFieldUiCancel");
    endTurn();
}

TEST_F(Turn, AStatusFieldSuggestsTheStatusToWhoLacksIt) {
    for (const auto& [index, hintKey, answer] :
         {std::tuple{BONUS, "buyBonusHint", "alertCancelButton"}, {MAFIA, "buyMafiaHint", "alertOkButton"}}) {
        landOn(index);
        EXPECT_TRUE(showsText(localized(hintKey), findShown<Alert>()));
        EXPECT_TRUE(isShown<ControlPanel>());
        press(answer);
        // The shop opens in the second pass alone, where the suggestion is accepted. In the first
        // it is cancelled.
        EXPECT_EQ(isShown<ShopPopup>(), index == MAFIA);
        endTurn();
    }

    // A bonus for a single game is enough to count as having the status, so the same field now
    // raises no suggestion.
    server.editAccount(me(), [](standin::Account& account) { account.bonus.forOneGame = true; });
    landOn(BONUS);
    EXPECT_FALSE(isShown<Alert>());
    endTurn();
}

TEST_F(Turn, ACardIsShownUntilTheTurnEnds) {
    game().script().cards = {1};
    landOn(8);
    waitForHint();
    EXPECT_EQ(hint(), asShown(localized("suprizCard1")));
    screenshot("table-card");
    endTurn();
    EXPECT_EQ(hint(), "");
}

TEST_F(Turn, TheTimerCountsDownAndTheTurnEndsWithIt) {
    landOn(SIVAS);
    std::vector<std::string> shown;
    // Nothing is answered here. The texts are gathered at each poll and repeats in a row are
    // dropped, which leaves the sequence a player would see.
    runUntil([&] {
        if (shown.empty() || shown.back() != timer())
            shown.push_back(timer());
        return !hasChoice() && timer() == "hidden";
    });
    // Whole seconds from 15 to 5 give 11 texts and the tenths from 5.0 down about 50 more, so the
    // bound leaves room for a few skipped ones. It is an ASSERT because the next check takes the
    // first 13 entries.
    ASSERT_GT(shown.size(), 50U);
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 13),
                ElementsAre("15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "5.0", "4.9"));
    for (const auto& sound : audio.played)
        EXPECT_TRUE(sound->name != "ticTac" || sound->stopped);

    const size_t sounds = audio.played.size();
    // A time this long is not shown at all, and no ticking starts for it.
    broadcast("game", DataBusEvent("setTurnTimer", "150000"));
    EXPECT_EQ(timer(), "hidden");
    EXPECT_EQ(audio.played.size(), sounds);

    // A time that is already over may appear for a moment, but the next frame has to take it away.
    broadcast("game", DataBusEvent("setTurnTimer", "-200"));
    EXPECT_NE(timer(), "hidden");
    clock.advanceFrames(1);
    EXPECT_EQ(timer(), "hidden");
}

} // namespace
} // namespace zoltary
