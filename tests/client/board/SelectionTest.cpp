/*
 * Checks which tiles are outlined for a choice, and when a tile's card opens and closes. Every
 * test starts from the same holdings, changes what matters to it, broadcasts an event and reads
 * the outlines straight afterwards, without moving the clock.
 */
#include "client/board/BoardFixture.h"
#include "gameui/gamefield/cardPreview/CardPreview.h"

namespace zoltary {
namespace {

using namespace testing;

/// The local player has a built tenura (6, 7, 9), a bare one (37, 39), two lone cities and two lines.
struct BoardSelection : BoardFixture {
    BoardSelection() {
        showGame();
        give(0, {6, 7, 9, 37, 39, 11, 21, 5, 15});
        field(6).setLevel(1);
        field(11).setMortgage(true);
        field(15).setMortgage(true);
        give(1, {1, 3, 13, 25});
        give(2, {14});
    }

    std::vector<int> offeredOn(std::string_view event) {
        broadcast("game", event);
        return outlined();
    }
};

TEST_F(BoardSelection, SellingAndMortgagingKeepATenuraEven) {
    // Field 6 has the group's one building, so it can be sold while 7 and 9 must wait. For a
    // mortgage the whole group drops out, 6 included. Fields 11 and 15 are mortgaged already and
    // appear in neither list.
    EXPECT_THAT(offeredOn("onSellClick"), ElementsAre(5, 6, 21, 37, 39));
    EXPECT_THAT(outlines(), Each(Pair(_, player(0).playerColor)));
    EXPECT_THAT(offeredOn("onMortgageClick"), ElementsAre(5, 21, 37, 39));
    EXPECT_THAT(offeredOn("onTurnEnd"), IsEmpty());

    game->myPlayerData = nullptr;
    EXPECT_THAT(offeredOn("onSellClick"), IsEmpty());
}

TEST_F(BoardSelection, BuyingBackAndBuildingOfferOnlyWhatIsAffordable) {
    EXPECT_THAT(offeredOn("onRepurchaseClick"), ElementsAre(11, 15));
    // Field 6 is a level ahead, so 7 and 9 have to catch up first.
    EXPECT_THAT(offeredOn("onUpgradeClick"), ElementsAre(7, 9, 37, 39));

    // Money equal to the price is still enough. It does not reach for 15, nor for building on 37
    // and 39.
    player(0).money = field(11).getBuyPrice();
    EXPECT_THAT(offeredOn("onRepurchaseClick"), ElementsAre(11));
    EXPECT_THAT(offeredOn("onUpgradeClick"), ElementsAre(7, 9));

    for (const int index : {6, 7, 9})
        field(index).setLevel(4);
    // One unit short of the price of building, with the group level at 4.
    player(0).money = field(6).priceData->holdingPrice - 1;
    EXPECT_THAT(offeredOn("onUpgradeClick"), IsEmpty());
}

TEST_F(BoardSelection, NothingIsBuiltInAMortgagedTenuraOrTwiceInATurn) {
    // The mortgage on 37 blocks 39 as well, since they form one group.
    field(37).setMortgage(true);
    EXPECT_THAT(offeredOn("onUpgradeClick"), ElementsAre(7, 9));
    game->upgradedInTenurasAtTurn.push_back(field(6).group);
    EXPECT_THAT(offeredOn("onUpgradeClick"), IsEmpty());
}

TEST_F(BoardSelection, AnExchangeCollectsEachFieldOnceOnItsOwnersSide) {
    listen("fieldSelected");
    ExchangeFieldsModel& exchange = game->exchangeFieldsModel;
    exchange.playerToExchange = &player(1);
    // The building on 1 keeps 3 out of the exchange too, just as the one on 6 keeps out 7 and 9.
    // Field 14 belongs to the third player, who takes no part.
    field(1).setLevel(1);
    EXPECT_THAT(offeredOn("showExchangeFields"), ElementsAre(5, 11, 13, 15, 21, 25, 37, 39));
    EXPECT_EQ(outlines().at(13), player(1).playerColor);

    // The second press on 11 and the one on 14 have no effect, which leaves three selections from
    // five presses. Each is held for 200 ms, long enough for a card outside this mode.
    for (const int index : {11, 13, 11, 14, 5}) {
        press(index);
        clock.advance(200);
        EXPECT_FALSE(isShown<CardPreview>());
        lift();
    }
    EXPECT_THAT(exchange.offerFields, ElementsAre(&field(11), &field(5)));
    EXPECT_THAT(exchange.wantedFields, ElementsAre(&field(13)));
    EXPECT_EQ(heard["fieldSelected"], 3);
    EXPECT_THAT(outlined(), ElementsAre(15, 21, 25, 37, 39));
    EXPECT_THAT(offeredOn("hideExchangeFields"), IsEmpty());
}

TEST_F(BoardSelection, APlayersCardOutlinesHisFieldsUnlessAModeIsOn) {
    game->playerOver = &player(1);
    EXPECT_THAT(offeredOn("playerOver"), ElementsAre(1, 3, 13, 25));
    game->playerOver = nullptr;
    EXPECT_THAT(offeredOn("playerOut"), IsEmpty());

    broadcast("game", "onRepurchaseClick");
    game->playerOver = &player(1);
    // While a mode is on, its own tiles stay outlined, both when the pointer comes and when it
    // goes.
    EXPECT_THAT(offeredOn("playerOver"), ElementsAre(11, 15));
    EXPECT_THAT(offeredOn("playerOut"), ElementsAre(11, 15));
}

TEST_F(BoardSelection, ACardStaysWhileItsTileIsHeldAndMakesWayForAMode) {
    press(21);
    // The card opens after 50 ms: not yet at 49, but one later.
    clock.advance(49);
    EXPECT_FALSE(isShown<CardPreview>());
    clock.advance(1);
    EXPECT_TRUE(showsText("MERSIN", findShown<CardPreview>()));
    EXPECT_THAT(outlines(), ElementsAre(Pair(21, field(21).group->color)));
    lift();
    EXPECT_FALSE(isShown<CardPreview>());
    EXPECT_THAT(outlined(), IsEmpty());

    // This press is not lifted, so it is the mode that closes the card.
    press(2);
    clock.advance(100);
    EXPECT_THAT(offeredOn("onRepurchaseClick"), ElementsAre(11, 15));
    EXPECT_FALSE(isShown<CardPreview>());
}

} // namespace
} // namespace zoltary
