/*
 * Leaves a game at awkward moments and checks that nothing of it lives on into the next one.
 * SetUp() records how a fresh table looks and prepares the fields, and the test body merely brings
 * the game to its moment. TearDown() does the real checking: it leaves, listens for leftovers,
 * starts a second game and compares that table with the record before playing a turn on it.
 */
#include "client/support/GameFixture.h"
#include "core/broadcasting/Bus.h"
#include "gameui/gamefield/board/GameFieldLayer.h"
#include "gameui/gamefield/board/GameFieldView.h"
#include "gameui/gamefield/controls/InfoPanelView.h"
#include "gameui/gamefield/playerCards/PlayerCard.h"
#include "platform/tween/Animator.h"
#include "tenura/core/AppLocker.h"
#include "ui/gpuUi/DicesRenderer.h"

namespace zoltary {
namespace {

using namespace testing;

constexpr int SIVAS = 6;

/// Each test brings a game to some moment. The game is then left, and the next must begin as the first did.
struct Leaving : GameFixture {
    void SetUp() override {
        startGame();
        // Recorded before the rivals are parked and fields handed out, since TearDown() describes
        // the second table at this same point, straight after startGame().
        freshTable_ = describeTable();
        parkRivals();
        game().giveField(me(), SIVAS);
        game().giveField(rival(), 39);
    }

    void TearDown() override {
        // The server's game is left directly, without the exit button, so the client has to find
        // its own way back to the lobby from whatever it was showing.
        game().leave(me());
        runUntil([&] { return scene() == "lobbyScene"; });
        // This has to come before startGame(), while sounds and motions can still be put down to
        // the game that was left.
        expectSilence();

        startGame();
        EXPECT_EQ(describeTable(), freshTable_);
        EXPECT_FALSE(AppLocker::instance().isLocked());
        EXPECT_EQ(panels().infoPanelView->alpha(), 1);
        EXPECT_EQ(panels().gameFieldView->gameFieldView->state(), BoardState::normalState);
        landOn(SIVAS);
        playTurn();
        EXPECT_EQ(field(SIVAS).owner(), &myPlayer());
        expectInStep();
    }

    /// The class of everything shown, and whether it is lit. The cards are new, with other players on them.
    std::vector<std::string> describeTable() const {
        const auto cards = findAll<PlayerCard>();
        std::vector<std::string> nodes;
        for (DisplayNode* node : shownNodes(table())) {
            // What lies inside a card is skipped, but the card itself is kept, so a missing or
            // surplus card still makes the lists differ.
            if (std::ranges::none_of(cards,
                                     [&](PlayerCard* card) { return card != node && card->contains(node); }))
                nodes.push_back(simpleTypeName(typeid(*node)) + (node->filters().empty() ? "" : ", lit"));
        }
        // Sorting leaves the drawing order out of the comparison. Duplicates stay, so the number
        // of nodes of a class counts.
        std::ranges::sort(nodes);
        return nodes;
    }

    void expectSilence() {
        for (const auto& motion : Animator::instance().motions()) {
            const auto* node = dynamic_cast<const DisplayNode*>(motion->owner.get());
            EXPECT_TRUE(motion->isOver() || !table().contains(node)) << simpleTypeName(typeid(*node));
        }
        for (const auto& sound : audio.played) {
            const bool isLong = sound->name == "step" || sound->name == "ticTac" || sound->name == "turn";
            EXPECT_TRUE(!isLong || sound->stopped) << sound->name;
        }

        // The count is taken before time moves on, so that a sound started by some late timer
        // shows up as a difference.
        const size_t sounds = audio.played.size();
        // Nothing here removes these listeners, so the count is checked before the next game
        // begins and raises such events rightfully.
        DicesRenderer::isntance().addEventListener(Event::COMPLETE, {this, [this] { ++lateEvents_; }});
        for (const char* type : {"getTurnEvent", "turnAnimtaionEnd", "moneyChange"})
            describe("game", type, {this, [this] { ++lateEvents_; }});
        clock.advance(8000);
        EXPECT_EQ(audio.played.size(), sounds);
        EXPECT_EQ(lateEvents_, 0);
    }

    Sprite& table() const { return *panels().gameFieldView->parent(); }

private:
    std::vector<std::string> freshTable_;
    int lateEvents_ = 0;
};

TEST_F(Leaving, DuringTheDealIn) {
    clock.advance(2000);
}

TEST_F(Leaving, AsTheDiceAreThrown) {
    // The wait looks at the client's data, not the server's, because the moment that matters is
    // the one the client has reached.
    runUntil([&] { return gameData().turn == 1; });
}

TEST_F(Leaving, DuringAWalkPastTheStart) {
    game().script().rolls[me()] = {{6, 5, 5}};
    runUntil([&] { return gameData().turn == 1; });
    clock.advance(1800);
}

TEST_F(Leaving, WhilePickingFieldsForAnExchange) {
    landOn(SIVAS);
    press("controlPanelExchange");
    const PlayerCard& card = *gameData().getPlayer(rival())->playerInfoView;
    tap(card.localToGlobal({card.width() / 2, card.height() - 10}));
    pressTile(39);
}

TEST_F(Leaving, WhileWaitingForADrawWithWindowsOpen) {
    // A draw is not among the enabled actions while both rivals play, so one has to go first.
    game().defeat(rival(1));
    landOn(SIVAS);
    press("controlPanelSell");
    press("controlPanelDraw");
    press("gameInfo");
    press("gameSettings");
    press("gameHelp");
    press("gameShop");
    press(*myPlayer().playerInfoView);
}

TEST_F(Leaving, WhileAPurchaseIsUnanswered) {
    landOn(9);
    FakePeer& connection = backEnd.network.peer();
    // With the handler taken out, the server's answer to the purchase does not reach the client,
    // which stays locked. The handler is put back afterwards, or the client would not hear that
    // the game was left either.
    const auto onData = std::exchange(connection.onData, nullptr);
    press("controlPanelBuy");
    connection.onData = onData;
    EXPECT_TRUE(AppLocker::instance().isLocked());
}

} // namespace
} // namespace zoltary
