/*
 * Takes the exchange wizard through its steps, player, fields and money, and checks that the
 * server carries out exactly what was shown. It also covers the other direction, an offer received
 * from a rival. A test deals the fields, opens the wizard in the local player's turn and goes on
 * from there, while receive() scripts a rival's offer and waits for its window. What was chosen is
 * kept in the client's exchangeFieldsModel, so several tests check that it is emptied after a
 * cancel or a left game.
 */
#include "client/wizards/WizardFixture.h"
#include "gameui/dialogs/WaitingPopUp.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/exchangeUI/ExchangeFieldsUI.h"
#include "gameui/gamefield/exchangeUI/ExchangeMoneyControll.h"
#include "gameui/gamefield/exchangeUI/ExchangeOfferPopUp.h"
#include "gameui/gamefield/exchangeUI/ExchangeSlider.h"
#include "ui/Toolkit.h"
#include "ui/controls/Slider.h"

namespace zoltary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Exchange : WizardFixture {
    static constexpr int MINE = 1;
    static constexpr int HIS = 39;
    static constexpr int HIS_TRANSPORT = 5;

    void dealFields() {
        startGame();
        parkRivals();
        game().giveField(me(), MINE);
        game().giveField(rival(), HIS);
        game().giveField(rival(), HIS_TRANSPORT);
    }

    void openWizard() {
        landOn(QUIET_FIELD);
        reachActionPanel();
        press("controlPanelExchange");
    }

    // Starts from a wizard that has just been opened and still asks for the player. One field from
    // either side is chosen, so the step to the money is allowed.
    void reachMoneyStep() {
        pickCard(rival());
        pressTile(MINE);
        pressTile(HIS);
        press("exchangeUiNext");
    }

    // The proposer and partner are filled in here, so callers name just the money and fields. The
    // local turn is played out first, because the rival makes his offer in a turn of his own.
    void receive(standin::Offer offer) {
        offer.proposer = rival();
        offer.partner = me();
        game().script().offers[rival()] = offer;
        landOn(QUIET_FIELD);
        playTurn();
        runUntil([] { return isShown<ExchangeOfferPopUp>(); });
    }

    // Looked up anew at each call, since the wizard is closed and reopened within a test and a
    // kept reference could belong to the earlier one.
    static ExchangeFieldsUI& wizard() { return findShown<ExchangeFieldsUI>(); }
    static ExchangeSlider& offered() { return *wizard().exchangeMoneyControll->mySlider; }
    static ExchangeSlider& asked() { return *wizard().exchangeMoneyControll->hisSlider; }
};

TEST_F(Exchange, AnAcceptedProposalMovesTheFieldsAndExactlyTheAmountsShown) {
    dealFields();
    openWizard();
    EXPECT_THAT(offeredCards(), ElementsAre(rival(0), rival(1)));
    EXPECT_FALSE(wizard().acceptButton->visible());
    screenshot("exchange-player");

    pickCard(rival());
    EXPECT_THAT(offeredCards(), IsEmpty());
    // No field is chosen yet, so this press must not lead on to the money step.
    press("exchangeUiNext");
    EXPECT_EQ(wizard().state(), ExchangeFieldsUI::Step::Fields);
    screenshot("exchange-fields");
    pressTile(HIS);
    pressTile(MINE);
    press("exchangeUiNext");

    // As a share of 1500000 and back, this amount comes out one less.
    constexpr int32_t TYPED = 98;
    typeAmount(offered(), std::to_string(TYPED));
    dragKnob(asked(), 0.5);
    const int32_t dragged = std::stoi(asked().valueText->text());
    // The knob's place is turned into a whole amount, so half may be off by one. The checks after
    // the exchange use the amount shown, not the computed half.
    EXPECT_NEAR(dragged, game().player(rival()).money / 2, 1);
    screenshot("exchange-money");

    const int32_t before = myPlayer().money;
    game().script().answers.push_back(true);
    press("exchangeUiAccept");
    EXPECT_FALSE(isShown<ExchangeFieldsUI>());
    EXPECT_TRUE(isShown<WaitingPopUp>());
    runUntil([] { return !isShown<WaitingPopUp>(); });

    // He gives the typed amount and gets the dragged one: with 750'000 dragged, he ends up 749'902
    // richer.
    EXPECT_EQ(myPlayer().money, before - TYPED + dragged);
    EXPECT_EQ(game().board()[HIS].owner, me());
    EXPECT_EQ(game().board()[MINE].owner, rival());
    expectInStep();
}

TEST_F(Exchange, ARefusedOrCancelledProposalLeavesNothingInTheNextOne) {
    dealFields();
    openWizard();
    reachMoneyStep();
    typeAmount(offered(), "500");
    game().script().answers.push_back(false);
    press("exchangeUiAccept");
    runUntil([] { return !isShown<WaitingPopUp>(); });
    EXPECT_EQ(game().board()[HIS].owner, rival());

    // The refusal came within the same turn, so the wizard can be opened again at once, which is
    // when leftovers would show.
    reachActionPanel();
    press("controlPanelExchange");
    reachMoneyStep();
    EXPECT_EQ(offered().valueText->text(), "0");
    // MINE was pressed again in this second wizard. One entry shows that the refused proposal's
    // choice was neither kept nor added to.
    EXPECT_EQ(gameData().exchangeFieldsModel.offerFields.size(), 1u);
    press("exchangeUiCancel");
    EXPECT_FALSE(isShown<ExchangeFieldsUI>());
    EXPECT_TRUE(isShown<ControlPanel>());
    EXPECT_EQ(game().phase(), standin::Phase::Acting);
    EXPECT_FALSE(gameData().exchangeFieldsModel.playerToExchange);
    EXPECT_THAT(gameData().exchangeFieldsModel.wantedFields, IsEmpty());
    expectInStep();
}

TEST_F(Exchange, AnAmountStaysBetweenNothingAndWhatThePlayerHas) {
    dealFields();
    // A rival in debt has nothing to give, so the range of the asked amount is empty and its
    // slider must stay at 0.
    game().setMoney(rival(), -5000);
    openWizard();
    reachMoneyStep();

    const int32_t all = myPlayer().money;
    // Characters other than digits are dropped, leading zeros disappear, and a number far beyond
    // 32 bits ends at what the player has instead of overflowing.
    const std::pair<std::string, int32_t> cases[] = {{"1a-2", 12}, {"007", 7}, {std::string(30, '9'), all}};
    for (const auto& [typed, amount] : cases) {
        typeAmount(offered(), typed);
        EXPECT_EQ(offered().valueText->text(), std::to_string(amount));
        EXPECT_EQ(offered().getValue(), amount);
    }
    // The last case left the amount at its maximum, and the knob has to follow typed amounts to
    // the end of its track.
    EXPECT_EQ(offered().slider->getPosition(), 1);
    // Emptying the text gives a 0, not a blank, and takes the knob back to the start.
    stage.keyDown('A', {.control = true});
    stage.keyDown(KeyEvent::BACKSPACE);
    EXPECT_EQ(offered().valueText->text(), "0");
    EXPECT_EQ(offered().slider->getPosition(), 0);

    // The tap puts the caret before the 0. Were that 0 kept, the amount would read 50.
    tap(offered().valueText->localToGlobal({5, 10}));
    type("5");
    EXPECT_EQ(offered().getValue(), 5) << "typed to the left of the 0";

    typeAmount(asked(), "5");
    // Even with the knob pulled to the far end the amount stays 0, since the end of this range is
    // 0 as well.
    dragKnob(asked(), 1);
    EXPECT_EQ(asked().valueText->text(), "0");
    EXPECT_EQ(asked().getValue(), 0);
}

TEST_F(Exchange, TheEndOfTheTurnTakesTheWizardAndTheKeyboardAway) {
    dealFields();
    openWizard();
    reachMoneyStep();
    typeAmount(offered(), "5");
    // Nobody presses anything here: the wait lasts until the turn has run out. The amount field
    // still has the keyboard at that point, and the focus must go with the wizard.
    runUntil([] { return !isShown<ExchangeFieldsUI>(); });
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(Exchange, LeavingInTheMiddleOfItLeavesNothingForTheNextGame) {
    dealFields();
    openWizard();
    pickCard(rival());
    pressTile(HIS_TRANSPORT);
    // Left with a rival and his transport field chosen, so that the model holds something the next
    // game could inherit.
    leaveGame();

    dealFields();
    EXPECT_FALSE(isShown<ExchangeFieldsUI>());
    EXPECT_THAT(offeredCards(), IsEmpty());
    openWizard();
    pickCard(rival());
    // A rival is picked but no field, so the button is disabled. A field kept from the last game
    // would have enabled it.
    EXPECT_TRUE(wizard().acceptButton->disabled());
    pressTile(HIS);
    // The list holds pointers to fields, so this also shows that the entry belongs to the board
    // now in play.
    EXPECT_THAT(gameData().exchangeFieldsModel.wantedFields, ElementsAre(&field(HIS)));
}

TEST_F(Exchange, AReceivedOfferIsDescribedAndAccepted) {
    dealFields();
    receive({.moneyWanted = 120000,
             .moneyOffered = 5000,
             .fieldsWanted = {MINE},
             .fieldsOffered = {HIS, HIS_TRANSPORT}});
    // The order of the text is part of the check: what the rival gives, what he wants, then the
    // money. His wanted 120000 appears as what the local player pays.
    EXPECT_TRUE(showsText(
        localized("exchangeUiExchangeHeader", gameData().getPlayer(rival())->playerName) + "\n\n" +
        localized("exchangeUiExchangeOfferCities", field(HIS).name() + " " + field(HIS_TRANSPORT).name()) +
        "\n\n" + localized("exchangeUiExchangeWantCities", field(MINE).name()) + "\n\n" +
        localized("exchangeUiExchangePayHint", "120000") + "\n" +
        localized("exchangeUiExchangeWantPayHint", "5000")));
    screenshot("exchange-offer");

    const int32_t money = gameData().myPlayerData->money;
    press("exchangeUiAccept");
    EXPECT_FALSE(isShown<ExchangeOfferPopUp>());
    EXPECT_EQ(game().board()[HIS].owner, me());
    // The two money lines said who pays what.
    EXPECT_EQ(gameData().myPlayerData->money, money - 120000 + 5000);
    expectInStep();
}

TEST_F(Exchange, AReceivedOfferIsRefusedAndOneWithoutAProposerIsNotShown) {
    dealFields();
    receive({.fieldsWanted = {MINE}});
    // Parts of an offer that are zero or empty are left out of the text, so no line speaks of 0
    // money or of an empty list of fields.
    EXPECT_FALSE(showsText(localized("exchangeUiExchangePayHint", "0")));
    EXPECT_FALSE(showsText(localized("exchangeUiExchangeOfferCities", "")));
    press("exchangeUiCancel");
    EXPECT_FALSE(isShown<ExchangeOfferPopUp>());
    EXPECT_NE(game().phase(), standin::Phase::Negotiating);
    EXPECT_EQ(game().board()[MINE].owner, me());

    // The window is called for directly while no offer is pending, so there is no proposer to name
    // and it has to stay closed.
    broadcast("game", "showOfferPopUp");
    EXPECT_FALSE(isShown<ExchangeOfferPopUp>());
}

} // namespace
} // namespace zoltary
