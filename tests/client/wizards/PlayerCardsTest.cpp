/*
 * Checks the players' cards: the texts and mark they show, how they answer a touch, and whether
 * five of them fit beside the board. State is changed on the server side through game() and
 * reaches the cards after settle() or a played turn. Events broadcast in the "game" scope switch
 * the offering of cards on and off.
 */
#include "client/wizards/WizardFixture.h"
#include "gameui/gamefield/playerCards/PlayerCard.h"
#include "platform/display/RectMath.h"
#include "tenura/core/events/UserDataEvent.h"
#include "ui/Toolkit.h"
#include "ui/effects/FieldAnimController.h"
#include "ui/user/PlayerAvatarView.h"

namespace zoltary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PlayerCards : WizardFixture {
    using WizardFixture::WizardFixture;

    bool isMarked(standin::UserId player) const { return isShown<FieldAnimController>(cardOf(player)); }
};

TEST_F(PlayerCards, FollowMoneyCapitalTurnAndDefeat) {
    startGame(5);
    parkRivals();
    EXPECT_FALSE(isMarked(me()));
    // The capital is the sum of the two fields' buy prices and leaves out the 1234567 in money.
    // ElementsAre also fixes the order of the texts on the card.
    game().setMoney(me(), 1234567);
    game().giveField(me(), 1);
    game().giveField(me(), 5);
    settle();
    EXPECT_THAT(shownTexts(cardOf(me())),
                ElementsAre(myPlayer().getShortName(), localized("playerCardMoney"), "1.234.567",
                            localized("playerCardCapital"),
                            moneyText(field(1).getBuyPrice() + field(5).getBuyPrice())));

    landOn(QUIET_FIELD);
    EXPECT_TRUE(isMarked(me()));
    // The first rival's card is marked next, while the defeated second rival keeps a card that
    // says so.
    game().defeat(rival(1));
    playTurn();
    runUntil([this] { return isMarked(rival(0)); });
    EXPECT_FALSE(isMarked(me()));
    EXPECT_TRUE(showsText(localized("losePlayerIndicator"), cardOf(rival(1))));
    screenshot("cards");

    // Neither the player's own card nor that of the defeated rival(1) is offered, which leaves
    // three of the five. The end of the turn withdraws the offer.
    broadcast("game", "showExchangePlayers");
    EXPECT_THAT(offeredCards(), ElementsAre(rival(0), rival(2), rival(3)));
    broadcast("game", "onTurnEnd");
    EXPECT_THAT(offeredCards(), IsEmpty());
}

TEST_F(PlayerCards, ATouchNamesThePlayerAndThePictureOpensHisProfileWithoutPickingHim) {
    startGame();
    settle();
    stage.pointerDown(cardOf(rival()).localToGlobal({40, 100}));
    EXPECT_EQ(gameData().playerOver.get(), gameData().getPlayer(rival()));
    stage.pointerUp(cardOf(rival()).localToGlobal({40, 100}));
    EXPECT_FALSE(gameData().playerOver);

    int32_t profile = 0;
    // The callback writes to a local through a reference, so the listener and profile both have to
    // live until the press below is over.
    const auto listener = make<Object>();
    describe("game", UserDataEvent::SHOW_PROFILE_PAGE,
             {listener.get(), [&](const UserDataEvent& event) { profile = event.userData->userId; }});
    broadcast("game", "showExchangePlayers");
    // The cards are on offer at this moment, so a press that also reached the card beneath the
    // picture would set playerToExchange.
    press(findShown<PlayerAvatarView>(cardOf(rival())));
    EXPECT_EQ(profile, rival());
    EXPECT_FALSE(gameData().exchangeFieldsModel.playerToExchange);
}

struct PlayerCardsOn : PlayerCards, testing::WithParamInterface<std::pair<int, int>> {
    // GetParam() is static in GoogleTest, so it can be read here although the parameter base is
    // constructed after PlayerCards.
    PlayerCardsOn() : PlayerCards({.screen = ScreenSize{GetParam().first, GetParam().second}}) {}
};

TEST_P(PlayerCardsOn, FiveFitBesideTheBoardWithoutOverlapping) {
    startGame(5);
    const auto cards = findAll<PlayerCard>();
    ASSERT_EQ(cards.size(), 5u);
    // The board is taken as a centred square as high as the stage, and the cards get the strip to
    // its left plus one unit of tolerance. A stage of 1280 by 720 gives (1280 - 720) / 2 + 1 =
    // 281.
    const Rect margin{0, 0, (stage.stageWidth() - stage.stageHeight()) / 2 + 1, stage.stageHeight()};
    std::vector<Rect> taken;
    for (const PlayerCard* card : cards) {
        // Both corners are converted to stage coordinates, so any scaling of the card counts in
        // its place.
        const Point corner = card->localToGlobal({});
        const Point opposite = card->localToGlobal({card->width(), card->height()});
        EXPECT_TRUE(margin.contains(corner) && margin.contains(opposite));
        const Rect place{corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};
        // Comparing with the cards already placed covers each pair once.
        for (const Rect& other : taken)
            EXPECT_FALSE(intersection(place, other));
        taken.push_back(place);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayerCardsOn, testing::Values(std::pair{1280, 720}, std::pair{1024, 768}));

} // namespace
} // namespace zoltary
