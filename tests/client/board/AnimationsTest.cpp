/*
 * Checks the board's timed animations and their sounds: the deal, walking and jumping tokens,
 * floating money and the shine of a purchase. A test sets the game state, broadcasts a "game"
 * event, advances the clock to just before or after an expected moment and looks at the board. The
 * ends of moves are counted through an event that the fixture listens to from its constructor on.
 */
#include "client/board/BoardFixture.h"
#include "gameui/gamefield/board/GameFieldUIUtils.h"
#include "gameui/gamefield/tiles/FieldViewBackground.h"
#include "gameui/gamefield/tokens/FloatingMoney.h"
#include "gameui/gamefield/tokens/PlayerArrow.h"
#include "gameui/gamefield/tokens/PlayerViewLayer.h"
#include "platform/display/BitmapData.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/core/events/MoneyUpdateEvent.h"
#include "ui/components/Placement.h"
#include "ui/effects/FieldAnimController.h"
#include "ui/effects/SpriteAnimator.h"

namespace zoltary {
namespace {

using namespace testing;

// One frame in milliseconds, rounded up: 1000 / 18 is about 55.6. Checking one FRAME before and
// one after a moment leaves room for the frame in which it is noticed.
constexpr double FRAME = 56;

struct BoardAnimations : BoardFixture {
    BoardAnimations() { listen("turnAnimtaionEnd"); }

    PlayerView& token(int slot) const { return *layer->playerViewLayer->tokenOf(&player(slot)); }
    int movesEnded() { return heard["turnAnimtaionEnd"]; }
    int timesPlayed(const std::string& sound) const { return std::ranges::count(audio.playedNames(), sound); }
    bool isDealt(int index) const {
        return frameOf(tile(index)).centre() == GameFieldUIUtils::centreOf(index);
    }

    // A token that is still growing or shrinking does not count as standing, even at the right
    // place.
    bool standsOn(int slot, int index) const {
        Point place;
        GameFieldUIUtils::setPositionByIndexForPlayer(slot, index, place);
        return token(slot).position() == place && token(slot).scaleX() == 1;
    }

    // Unlike roll(), this leaves animationField and turnCount alone.
    void jump(int slot, int index) {
        game->currentPlayer = &player(slot);
        player(slot).currentField = index;
        broadcast("game", "compassEvent");
    }

    std::vector<std::string> floating() const {
        std::vector<std::string> amounts;
        for (FloatingMoney* money : findAll<FloatingMoney>())
            amounts.push_back(shownTexts(*money).at(0));
        return amounts;
    }

    // Two encoded pictures compare byte by byte, so a single different pixel shows.
    std::vector<uint8_t> picture() const { return stage.snapshot()->encodePng(); }
};

TEST_F(BoardAnimations, AGameOpensWithTheDealAndThenTheTokens) {
    showGame(1);
    // The checks fall 54, 89 and 97 frames after the start. Tile 20 lies in place while 21 is
    // still on its way; at 89 the tokens are still scaled to nothing; at 97 the last tile is down,
    // with one sound for each of the 40. After that each of the three tokens brings one "warp".
    clock.advanceFrames(54);
    EXPECT_TRUE(isDealt(20));
    EXPECT_FALSE(isDealt(21));
    clock.advanceFrames(35);
    EXPECT_EQ(timesPlayed("warp"), 0);
    EXPECT_EQ(token(0).scaleX(), 0);
    clock.advanceFrames(8);
    EXPECT_TRUE(isDealt(39));
    EXPECT_EQ(timesPlayed("card_dealing"), 40);

    clock.advance(1700);
    EXPECT_EQ(timesPlayed("warp"), 3);
    EXPECT_TRUE(standsOn(0, 0) && standsOn(1, 0) && standsOn(2, 0));
}

TEST_F(BoardAnimations, AWalkTakesHalfASecondAFieldAndTellsTheLapOnce) {
    showGame();
    player(0).placeOn(38);
    broadcast("game", "jailNotify");
    EXPECT_TRUE(standsOn(0, 38));

    // From 38 five steps end on (38 + 5) % 40 = 3. Start is two fields away, so the lap's money is
    // due at 1000 ms and the end of the move at 2500 ms; the clock stops at 944, 1056, 2444 and
    // 2556.
    roll(0, 5);
    clock.advance(1000 - FRAME);
    EXPECT_THAT(floating(), IsEmpty());
    clock.advance(2 * FRAME);
    EXPECT_THAT(floating(), ElementsAre("+200000"));
    clock.advance(1500 - 2 * FRAME);
    EXPECT_EQ(movesEnded(), 0);
    clock.advance(2 * FRAME);
    EXPECT_EQ(movesEnded(), 1);
    EXPECT_TRUE(standsOn(0, 3));
    EXPECT_THAT(
        GameActionsLog::instance().getLogData(),
        ElementsAre(localized("logCircleEnd", "Ayşe Öz"), localized("logAddMoney", "Ayşe Öz", 200000)));

    clock.advance(3000);
    EXPECT_THAT(floating(), IsEmpty());
    const PlayerArrow& arrow = findShown<PlayerArrow>();
    EXPECT_EQ(arrow.position(), (Point{token(0).x(), 610}));
    EXPECT_DOUBLE_EQ(arrow.rotation(), 90);
}

TEST_F(BoardAnimations, OnlyTheLocalPlayersMovesAreReported) {
    showGame();
    roll(1, 0);
    roll(2, 2);
    clock.advance(2000);
    EXPECT_EQ(movesEnded(), 0);
    // A roll of no steps ends at once, without the clock moving.
    roll(0, 0);
    EXPECT_EQ(movesEnded(), 1);
}

TEST_F(BoardAnimations, TheCompassSkipsTheFieldsBetweenAndTheLapsMoney) {
    showGame();
    player(0).placeOn(36);
    jump(0, 6);
    // A walk over these ten fields would take 5 s. The jump ends near 700 ms, and the log has no
    // entry for the lap although the token went from 36 to 6.
    clock.advance(700 - FRAME);
    EXPECT_EQ(movesEnded(), 0);
    clock.advance(2 * FRAME);
    EXPECT_EQ(movesEnded(), 1);
    EXPECT_TRUE(standsOn(0, 6));
    EXPECT_THAT(audio.playedNames(), ElementsAre("warp"));
    EXPECT_THAT(GameActionsLog::instance().getLogData(), ElementsAre(localized("logGoToField", "Sivas")));
}

TEST_F(BoardAnimations, ANewMoveOrThePrisonTakesOverATokenThatIsStillBusy) {
    showGame(1);
    roll(0, 4);
    clock.advance(700);
    // The second roll starts from field 4, the first one's goal, and so ends on 6. Token 1 is sent
    // to 30 in the middle of its walk.
    roll(0, 2);
    roll(1, 6);
    clock.advance(700);
    player(1).placeOn(30);
    broadcast("game", "jailNotify");
    clock.advance(600);
    EXPECT_TRUE(standsOn(0, 6));
    EXPECT_TRUE(standsOn(1, 30));

    clock.advance(10'000);
    // The walk that was cut off reports no end of its own. Three openings would have given three
    // warps; a single one shows that tokens taken over do not catch up on theirs.
    EXPECT_EQ(movesEnded(), 1);
    EXPECT_EQ(timesPlayed("warp"), 1);
}

TEST_F(BoardAnimations, TokensSideBySideShowInitials) {
    showGame();
    player(0).placeOn(30);
    player(1).placeOn(30);
    broadcast("game", "jailNotify");
    clock.advanceFrames(1);
    // Two tokens on one field shrink their labels to a single letter, while the one standing alone
    // keeps its longer name.
    EXPECT_THAT(shownTexts(*layer->playerViewLayer), ElementsAre("A", "B", "Cem"));
    roll(1, 1);
    clock.advance(600);
    EXPECT_THAT(shownTexts(*layer->playerViewLayer), UnorderedElementsAre("Ayşe Ö", "Bora T", "Cem"));
}

TEST_F(BoardAnimations, EveryChangeOfMoneyFloatsButZero) {
    showGame();
    for (const int32_t amount : {-60'000, 0, 1500})
        broadcast("game", MoneyUpdateEvent(player(1), amount));
    EXPECT_THAT(floating(), ElementsAre("-60000", "+1500"));
}

TEST_F(BoardAnimations, APurchaseShinesOnItsTileAndLetsPressesThrough) {
    showGame();
    // Fields run from 0 to 39, so 40 is one too many and must start no effect.
    broadcast("game", DataBusEvent("buyField", "40"));
    EXPECT_FALSE(isShown<FieldAnimController>());

    // One tile from each side of the board: bottom, left, top and right.
    for (const int index : {6, 13, 24, 39}) {
        broadcast("game", DataBusEvent("buyField", std::to_string(index)));
        clock.advanceFrames(2);
        const Point centre = GameFieldUIUtils::centreOf(index);
        EXPECT_EQ(findShown<SpriteAnimator>().bounds(),
                  findShown<FieldViewBackground>(tile(index)).boundsIn(*layer))
            << index;
        EXPECT_NEAR(findShown<FieldAnimController>().bounds().centre().x, centre.x, 0.01) << index;
        EXPECT_NEAR(findShown<FieldAnimController>().bounds().centre().y, centre.y, 0.01) << index;
        // The shine lies over the tile, yet a press at its centre must still find the tile.
        EXPECT_EQ(&stage.nodeAt(centre), &tile(index));
    }
    clock.advance(4000);
    EXPECT_THAT(findAll<SymbolClip>(), IsEmpty());
}

TEST_F(BoardAnimations, LeavingAtAnyMomentLeavesNothingForTheNextGame) {
    showGame();
    clock.advance(1000);
    const auto freshBoard = picture();

    // Each round starts a deal, a walk, a jump, floating money, a shine and a press together and
    // leaves at another moment. The 12-field walk needs 6 s, so even the round of 5600 ms leaves
    // before its end, and the count of ended moves stays 0 over the whole loop.
    for (const double elapsed : {0, 30, 400, 1100, 5600}) {
        SCOPED_TRACE(elapsed);
        leaveGame();
        showGame(1);
        give(0, {1, 3, 15});
        field(1).setLevel(4);
        player(0).placeOn(39);
        roll(0, 12);
        jump(1, 20);
        broadcast("game", MoneyUpdateEvent(player(2), -500));
        broadcast("game", DataBusEvent("buyField", "15"));
        press(0);
        // A mode closes an open card, so the shorter rounds leave with the press still in effect
        // and the longer ones with selling on.
        if (elapsed > 1000)
            broadcast("game", "onSellClick");
        clock.advance(elapsed);

        leaveGame();
        if (!audio.played.empty()) {
            EXPECT_TRUE(audio.played.back()->stopped);
        }
        // Emptied before the next game, so that whatever is found later must have come from the
        // old one.
        audio.played.clear();
        GameActionsLog::instance().clear();
        showGame();
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the pictures' bytes on
        // failure.
        EXPECT_TRUE(picture() == freshBoard);
        clock.advance(10'000);
        EXPECT_TRUE(picture() == freshBoard);
        EXPECT_EQ(layer->gameFieldView->state(), BoardState::normalState);
        EXPECT_THAT(audio.played, IsEmpty());
        EXPECT_THAT(GameActionsLog::instance().getLogData(), IsEmpty());
        EXPECT_EQ(movesEnded(), 0);
        // The finger stays down from press() through the change of games and is released here for
        // the next round.
        lift();
    }
}

} // namespace
} // namespace zoltary
