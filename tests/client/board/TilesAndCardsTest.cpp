/*
 * Checks what tiles and cards show: the price and how it counts to a new value, the strip with its
 * icons, the lists on the cards, and whether the texts fit in each language. The tiles are those
 * of a running game, while the cards are made fresh for a field and read without being put on the
 * stage.
 */
#include "client/board/BoardFixture.h"
#include "gameui/gamefield/cardPreview/CardPreview.h"
#include "gameui/gamefield/tiles/FieldLevelView.h"
#include "gameui/gamefield/tiles/FieldViewTextLayer.h"
#include "platform/text/TextField.h"
#include "tenura/config/Texts.h"

namespace zoltary {
namespace {

using namespace testing;

struct BoardTiles : BoardFixture {
    BoardTiles() { showGame(); }

    // Waits until the price has finished counting; before that the text would be a value in
    // between. The price is the tile's last text.
    std::string priceOn(int index) {
        clock.advance(1200);
        return shownTexts(tile(index)).back();
    }

    std::vector<std::string> cardOf(int index) { return shownTexts(*make<CardPreview>(field(index))); }
};

// The label's box is measured in the holder's coordinates and may stick out on each side by the
// text field's own margin, which holds no glyphs.
bool fitsIn(DisplayNode& label, DisplayNode& holder) {
    constexpr double SLACK = TextField::GUTTER;
    const Rect box = label.boundsIn(holder);
    return box.x >= -SLACK && box.y >= -SLACK && box.right() <= holder.width() + SLACK &&
           box.bottom() <= holder.height() + SLACK;
}

TEST_F(BoardTiles, ThePriceCountsToWhatAVisitorWouldPay) {
    // A free field shows its purchase price. Once owned it shows the rent: 50.000 alone, twice
    // that with 37 in the same hands, and 2.000.000 at level 5. Field 5 shows 100.000 for an owner
    // of three lines, the third step on the card of a line.
    EXPECT_EQ(priceOn(39), "400.000");
    give(0, {39});
    clock.advance(200);
    EXPECT_THAT(findShown<FieldViewTextLayer>(tile(39)).viewValue, AllOf(Gt(50'000), Lt(400'000)));
    EXPECT_EQ(priceOn(39), "50.000");
    give(0, {37});
    EXPECT_EQ(priceOn(39), "100.000");
    field(39).setLevel(5);
    EXPECT_EQ(priceOn(39), "2.000.000");
    give(1, {5, 15, 25});
    EXPECT_EQ(priceOn(5), "100.000");
}

TEST_F(BoardTiles, TheStripFacesTheMiddleAndCountsTheBranches) {
    // The strip is 14 units thick, 57 long and centred on its tile: on tile 1 it runs from 582 to
    // 639, around 610.5. It lies on the edge nearest the board's middle, so it stands upright at
    // the left and right sides.
    const std::pair<int, Rect> strips[] = {
        {1, {582, 642, 57, 14}}, {11, {85, 582, 14, 57}}, {21, {102, 85, 57, 14}}, {31, {642, 102, 14, 57}}};
    for (const auto& [index, expected] : strips)
        EXPECT_EQ(findShown<FieldLevelView>(tile(index)).boundsIn(*layer), expected) << index;

    give(0, {1, 3});
    // Level 4 shows four icons and level 5 a single one. Going back to 4 and then to 0 checks that
    // icons are also taken away and replaced; one further node remains at every level.
    for (const auto& [level, icons] : {std::pair{4, 4}, {5, 1}, {4, 4}, {0, 0}}) {
        field(1).setLevel(level);
        clock.advance(1200);
        EXPECT_THAT(shownNodes(findShown<FieldLevelView>(tile(1))), SizeIs(1 + icons)) << level;
    }
}

TEST_F(BoardTiles, CardsListTheFixedPricesOrTheRule) {
    give(0, {37, 39});
    field(39).setLevel(2);
    // The card still starts from the rent of 50.000, although the group is complete and the field
    // is at level 2: it lists fixed prices, not the present one.
    EXPECT_THAT(cardOf(39), ElementsAre("ISTANBUL", "400.000", EndsWith(" 50.000"), EndsWith(" 100.000"),
                                        "200.000", "600.000", "1.400.000", "1.700.000", "2.000.000",
                                        EndsWith(" 200.000"), EndsWith(" 500.000"), EndsWith(" 200.000")));
    EXPECT_THAT(cardOf(15),
                ElementsAre("RAILWAY", "200.000", localized("cardPreviewStandInWayFieldHint"), "25.000",
                            "50.000", "100.000", "200.000", localized("cardPreviewSellHint"), "100.000"));
    const auto hasHint = StartsWith(localized("cardPreviewInfoTextHint"));
    EXPECT_THAT(cardOf(0), ElementsAre("START", hasHint));
    EXPECT_THAT(cardOf(32), ElementsAre("MAFIA", Not(hasHint)));
}

TEST_F(BoardTiles, EveryTextFitsItsTileAndItsCardInEveryLanguage) {
    clock.advance(1000);
    // The tiles already exist and have to follow the switch, whereas each card is made after it.
    // Turkish comes last because the final check reads a Turkish text.
    for (const char* language : {"de_DE", "es_ES", "fr_FR", "jp_JP", "kr_KR", "en_EN", "tr_TR"}) {
        Texts::instance().switchLanguage(language);
        for (FieldViewTextLayer* texts : findAll<FieldViewTextLayer>()) {
            for (TextField* label : findAll<TextField>(*texts))
                EXPECT_TRUE(fitsIn(*label, *texts)) << language << ' ' << label->text();
        }
        for (int index = 0; index < 40; ++index) {
            const auto card = make<CardPreview>(field(index));
            for (TextField* label : findAll<TextField>(*card))
                EXPECT_TRUE(fitsIn(*label, *card)) << language << ' ' << label->text();
        }
    }
    EXPECT_EQ(shownTexts(tile(25)).front(), "DENİZ\nYOLU");
}

} // namespace
} // namespace zoltary
