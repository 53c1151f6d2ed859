/*
 * Plays two field dialogs from landing to result: the stake on the risk field and the raid on
 * another player's field. Each test scripts the landing and, where luck decides, queues the
 * outcome before the press that uses it. Results are read from the server's game as well as from
 * the client's own player.
 */
#include "client/wizards/WizardFixture.h"
#include "gameui/gamefield/controls/ControlPanel.h"
#include "gameui/gamefield/exchangeUI/ExchangeSlider.h"
#include "gameui/gamefield/mafiaUI/MafiaFieldUI.h"
#include "gameui/gamefield/riskUI/RiskFieldController.h"
#include "gameui/gamefield/riskUI/RisksRatio.h"
#include "ui/Toolkit.h"
#include "ui/controls/CheckBoxWithLabel.h"

namespace zoltary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Risk : WizardFixture {
    // The landing is scripted for the player's own turn, so a second call within a test needs
    // playTurn() first. The result refers to the dialog on screen.
    RiskFieldController& landOnRisk() {
        game().script().landOn(me(), 12);
        runUntil([] { return isShown<RiskFieldController>(); });
        settle();
        return findShown<RiskFieldController>();
    }

    static std::vector<std::string> ticked() {
        std::vector<std::string> labels;
        for (const auto* box : findAll<CheckBoxWithLabel>(findShown<RisksRatio>())) {
            if (box->selected())
                labels.push_back(box->label());
        }
        return labels;
    }
};

TEST_F(Risk, PlaysTheChosenStakeAndRemembersOnlyTheMultiplier) {
    startGame();
    parkRivals();
    ExchangeSlider& stake = *landOnRisk().moneySlider;
    EXPECT_THAT(ticked(), ElementsAre("x2"));
    // The second tap on "x5" must not clear it: the boxes behave as a choice of one, with "x2"
    // ticked at first.
    tapLabel("x5");
    tapLabel("x5");
    EXPECT_THAT(ticked(), ElementsAre("x5"));
    // 1.03 lies past the end of the bar, so the knob stops at the maximum. That is 100000 here and
    // 35000 further down, where the player has no more.
    dragKnob(stake, 1.03);
    EXPECT_EQ(stake.getValue(), 100000);
    // As a share of 100000 and back, this amount comes out one less.
    typeAmount(stake, "29000");
    screenshot("risk");

    const int32_t before = myPlayer().money;
    game().script().luck.push_back(true);
    press("riskFieldUiApply");
    // A win at x5 leaves the player four stakes richer, here 4 * 29000 = 116000.
    EXPECT_EQ(myPlayer().money, before + 4 * 29000);
    EXPECT_FALSE(isShown<RiskFieldController>());

    game().setMoney(me(), 35000);
    playTurn();
    // The result is not needed because the same dialog comes back, so stake still refers to its
    // slider. The multiplier has stayed, the amount has gone back to 0.
    landOnRisk();
    EXPECT_THAT(ticked(), ElementsAre("x5"));
    EXPECT_EQ(stake.getValue(), 0);
    dragKnob(stake, 1.03);
    EXPECT_EQ(stake.getValue(), 35000);
    press("riskFieldUiCancel");
    EXPECT_TRUE(isShown<ControlPanel>());
    EXPECT_EQ(game().player(me()).money, 35000);
}

TEST_F(Risk, ADebtLeavesNothingToStake) {
    startGame();
    parkRivals();
    game().setMoney(me(), -5000);
    // With -5000 in money the upper limit is 0 and not negative, so both the drag and the typed
    // 700 end at 0. Applying that stake closes the dialog and costs nothing.
    ExchangeSlider& stake = *landOnRisk().moneySlider;
    dragKnob(stake, 1.03);
    EXPECT_EQ(stake.getValue(), 0);
    typeAmount(stake, "700");
    EXPECT_EQ(stake.valueText->text(), "0");

    press("riskFieldUiApply");
    EXPECT_FALSE(isShown<RiskFieldController>());
    EXPECT_EQ(game().player(me()).money, -5000);
}

struct Raid : WizardFixture {
    // Shows the panel directly, without going through a button.
    MafiaFieldUI& openPanel() {
        MafiaFieldUI& panel = *panels().raidView;
        panel.setVisible(true);
        panel.show();
        return panel;
    }
};

TEST_F(Raid, IsSentAgainstAPlayerWithAFieldOutsideATenura) {
    constexpr int TRANSPORT = 5;
    startGame(4);
    game().giveField(rival(0), 37);
    game().giveField(rival(0), 39);
    game().giveField(rival(1), TRANSPORT);
    landOn(32);
    reachActionPanel();
    // Only now: with the status, the server would have raided on its own.
    server.editAccount(me(), [](standin::Account& account) { account.mafia.forOneGame = true; });

    MafiaFieldUI& panel = openPanel();
    // The first rival's two fields both belong to a tenura and the third rival has no field, so
    // the second alone can be raided.
    EXPECT_THAT(offeredCards(), ElementsAre(rival(1)));
    // A tap on a card that is not offered picks nobody, so the button stays disabled.
    pickCard(rival(0));
    EXPECT_TRUE(panel.acceptButton->disabled());
    screenshot("raid");
    pickCard(rival(1));
    press("mafiaUiCancel");
    EXPECT_FALSE(panel.visible());
    EXPECT_FALSE(gameData().mafiaData.playerToRaid);

    // Cancelling dropped the earlier pick, so the reopened panel waits for a new one.
    EXPECT_TRUE(openPanel().acceptButton->disabled());
    pickCard(rival(1));
    game().script().luck.push_back(true);
    press(*panel.acceptButton);
    EXPECT_FALSE(panel.visible());
    EXPECT_THAT(offeredCards(), IsEmpty());
    EXPECT_EQ(game().board()[TRANSPORT].owner, me());
    expectInStep();
}

} // namespace
} // namespace zoltary
