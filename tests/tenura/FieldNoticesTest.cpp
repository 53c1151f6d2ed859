/*
 * Feeds the client the server's notices about fields and checks what they change: owners, levels,
 * mortgages, money, the log and the events for the interface. Nothing here goes through a command;
 * the server's word alone moves the game. Amounts are compared as gains over the starting money,
 * so the sums in the tests can be read as a list of payments. The last test covers refusals, which
 * are passed to an error service.
 */
#include "tenura/GameStateTest.h"
#include "tenura/core/ErrorCodes.h"

namespace zoltary {

namespace {

class FieldNoticesTest : public GameStateTest {
protected:
    FieldNoticesTest() { startGame(); }

    // Negative once the player has spent more than he received.
    int32_t gainOf(int32_t id) const { return player(id).money - START_MONEY; }
};

TEST_F(FieldNoticesTest, APlayerBuysATenuraBuildsItUpAndSellsItOff) {
    receive(Notice::BOUGHT, {ME, 1});
    EXPECT_THAT(takeEvents(), ElementsAre("moneyChange 1 -60000", "buyField 1", "updateActionPanel"));
    EXPECT_THAT(takeLog(), ElementsAre("logBuyField Ayşe Ö F1", "logSubMoney Ayşe Öz -60000"));
    receive(Notice::BOUGHT, {ME, 3});
    EXPECT_TRUE(field(1).isTenura());
    takeEvents();

    // One notice more than there are levels: the sixth must change neither the level nor the
    // money.
    for (int building = 0; building < 6; ++building)
        receive(Notice::UPGRADED, {ME, 3});
    EXPECT_EQ(field(3).level(), 5);
    // Two fields at 60,000, four buildings at 50,000 and the fifth at 100,000 make 420,000.
    EXPECT_EQ(gainOf(ME), -120'000 - 4 * 50'000 - 100'000);
    EXPECT_EQ(takeEvents().back(), "moneyChange 1 -100000");
    // Two lines for buying field 3 and two for each of the five buildings that took effect.
    EXPECT_EQ(takeLog().size(), 12u);

    game->addToSellList(field(3).group);
    receive(Notice::SOLD, {ME, 3});
    EXPECT_THAT(takeLog(), ElementsAre("logSellFilial Ayşe Ö F3", "logAddMoney Ayşe Ö 50000"));
    // Selling a building keeps the group in the sell list; the entry goes when the field itself is
    // sold and the tenura ends.
    EXPECT_TRUE(game->isInSellList(field(3).group));
    for (int sale = 0; sale < 5; ++sale)
        receive(Notice::SOLD, {ME, 3});
    EXPECT_FALSE(field(3).owner() || field(1).isTenura() || game->isInSellList(field(3).group));
    // Sales return half: 50,000 for the fifth building, 25,000 for each of the other four and
    // 30,000 for the field, which leaves a loss of 240,000.
    EXPECT_EQ(gainOf(ME), -420'000 + 50'000 + 4 * 25'000 + 30'000);
    // The money from these sales is logged but raises no event.
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(FieldNoticesTest, TransportFieldsAreMortgagedBoughtBackAndSoldWhole) {
    receive(Notice::BOUGHT, {BORA, 5});
    receive(Notice::BOUGHT, {BORA, 15});
    receive(Notice::MORTGAGED, {BORA, 5});
    EXPECT_TRUE(field(5).mortgage());
    EXPECT_EQ(field(15).level(), 1);
    receive(Notice::REPURCHASED, {BORA, 5});
    EXPECT_EQ(field(15).level(), 2);
    // A mortgage brings half the price, 100,000, but buying the field back costs the full 200,000.
    EXPECT_THAT(takeEvents(), ElementsAre("moneyChange 2 -200000", "buyField 5", "moneyChange 2 -200000",
                                          "buyField 15", "moneyChange 2 100000", "moneyChange 2 -200000"));

    takeLog();
    receive(Notice::SOLD, {BORA, 5});
    EXPECT_THAT(takeLog(), ElementsAre("logSellWay Bora T F5", "logAddMoney Bora T 100000"));
    EXPECT_THAT(indexesOf(player(BORA).ownFields), ElementsAre(15));
    // Two purchases and the buy-back cost 600,000; the mortgage and the sale return 100,000 each.
    EXPECT_EQ(gainOf(BORA), -400'000);
}

TEST_F(FieldNoticesTest, AnExchangeIsOfferedAndThenMovesFieldsMoneyAndTenuras) {
    give(ME, {1, 37, 39});
    give(BORA, {3, 5});
    receive(Notice::EXCHANGE_OFFER, {BORA, 50'000, 20'000, list({39, 40, 2}), list({3, 5})});
    // A reference to the game's own model, so the check at the end sees it emptied after the
    // exchange.
    const ExchangeFieldsModel& offer = game->exchangeFieldsOffer;
    EXPECT_EQ(offer.playerToExchange, &player(BORA));
    EXPECT_EQ(offer.wantedPrice, 50'000);
    EXPECT_EQ(offer.offerPrice, 20'000);
    // Neither 40, which is off the board, nor 2, which ME was not given, reaches the offer.
    EXPECT_THAT(indexesOf(offer.wantedFields), ElementsAre(39));
    EXPECT_THAT(indexesOf(offer.offerFields), ElementsAre(3, 5));

    // ME gives 50,000 and gets 20,000, and each player sees a single change of 30,000 instead of
    // two payments.
    receive(Notice::EXCHANGE_DONE, {ME, BORA, 50'000, 20'000, list({39}), list({3, 5})});
    EXPECT_THAT(takeEvents(),
                ElementsAre("showOfferPopUp", "moneyChange 2 30000", "moneyChange 1 -30000", "hideWaiting"));
    EXPECT_THAT(takeLog(), ElementsAre("logExchange Ayşe Öz Bora Tan", "logExchangeCities F39 for F3, F5"));
    EXPECT_EQ(gainOf(ME), -30'000);
    EXPECT_EQ(gainOf(BORA), 30'000);
    EXPECT_THAT(indexesOf(player(ME).ownFields), ElementsAre(1, 37, 3, 5));
    EXPECT_THAT(indexesOf(player(BORA).ownFields), ElementsAre(39));
    EXPECT_THAT(player(ME).ownTenuras, ElementsAre(field(1).group.get()));
    EXPECT_FALSE(offer.playerToExchange);

    // A cancellation must also wipe the proposal that the local player was preparing.
    game->exchangeFieldsModel.offerPrice = 1;
    receive(Notice::EXCHANGE_CANCELLED);
    EXPECT_EQ(game->exchangeFieldsModel.offerPrice, 0);
    EXPECT_THAT(takeEvents(), ElementsAre("hideWaiting"));
}

TEST_F(FieldNoticesTest, ARaidTakesTheFieldOrCostsItsPrice) {
    give(BORA, {37, 39});
    field(39).setLevel(2);
    // The last value decides the outcome: -1 changes nothing, 0 makes the raider pay the owner,
    // and 7 hands the field over.
    receive(Notice::RAID_RESULT, {ME, 39, -1});
    EXPECT_THAT(takeEvents(), ElementsAre("cancelMafiaUI"));

    receive(Notice::RAID_RESULT, {ME, 39, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("moneyChange 1 -400000", "moneyChange 2 400000", "cancelMafiaUI"));
    // The raider pays the price of the bare field, 400,000, although it stands at level 2.
    EXPECT_EQ(gainOf(ME), -400'000);
    EXPECT_EQ(gainOf(BORA), 400'000);

    receive(Notice::RAID_RESULT, {CEM, 39, 7});
    // The raid panel is closed only for the local player's own raid, so CEM's result raises no
    // event.
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(field(39).owner(), &player(CEM));
    EXPECT_EQ(field(39).level(), 2);
    EXPECT_THAT(player(BORA).ownTenuras, IsEmpty());
}

TEST_F(FieldNoticesTest, ARefusalIsShownOnceThereIsAnErrorService) {
    struct ErrorService : Object, IErrorService {
        void showError(int32_t errorId, int32_t extraData) override {
            shown.push_back(ErrorCodes::getMessageByCode(errorId, extraData));
        }
        std::vector<std::string> shown;
    };
    // No service is registered yet, so this refusal is dropped and must not turn up later among
    // the shown ones.
    receive(Notice::REFUSAL, {4, 7});
    const auto service = make<ErrorService>();
    addToContext(service);
    receive(Notice::REFUSAL, {8, -3});
    receive(Notice::REFUSAL, {20, 1});
    // A known code comes with its extra value; an unknown one gives a fixed text without it.
    EXPECT_THAT(service->shown, ElementsAre("RISK_FIELD_WRONG_FIELD -3", "NO ERROR CODE"));
}

} // namespace

} // namespace zoltary
