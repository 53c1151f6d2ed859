/*
 * Lets the server play a game while the client is not at the table, then brings the client in and
 * checks that its table agrees with the server's. The tests of a seated player get their game from
 * beginWithoutMe(), script it to the wanted moment while the login screen waits, and then call
 * signIn(), which has to end on the table. The last test enters from the lobby instead, as an
 * onlooker at a game among computers.
 */
#include "client/support/GameFixture.h"
#include "gameui/autorisation/GuestCredentials.h"
#include "gameui/gamefield/playerCards/PlayerCard.h"
#include "gameui/lobbyscene/shop/ShopPopup.h"
#include "tenura/config/Texts.h"
#include "tenura/core/commands/CommandsManager.h"
#include "tenura/core/commands/LobbyCommands.h"

namespace zoltary {
namespace {

using namespace testing;

/// The client comes to a game that is under way.
struct Joining : GameFixture {
    /// The guest has a seat in a game that began while he was away.
    standin::Game& beginWithoutMe() {
        reachLogin();
        const GuestCredentials guest = GuestCredentials::obtain();
        // The guest's id is asked of the server before any login, because the scripts and waits
        // have to name him while the client is still at the login screen.
        away = server.credentials().checkGuest(guest.login, guest.password)->id;
        standin::Game& game = server.games().start(100, {server.computers()[0], away, server.computers()[1]});
        game.giveField(away, 1);
        game.giveField(away, 3, 1);
        return game;
    }

    void signIn() {
        tap(findSymbol("guestbutton_" + Texts::instance().currentLang()));
        runUntil([&] { return scene() == "gameScene"; });
        settle();
    }

    standin::UserId away = 0;
};

TEST_F(Joining, ALoginInMidTurnRestoresTheBoardAndTheChoice) {
    standin::Game& game = beginWithoutMe();
    game.script().landOn(game.players()[0].id, 39);
    game.script().landOn(away, 6);
    // Both conditions matter: the login has to fall in his own turn and while the server is
    // waiting for his decision.
    runUntil([&] { return game.current().id == away && game.phase() == standin::Phase::Acting; });
    signIn();
    expectInStep();
    // beginWithoutMe() gives field 39 to nobody, so an owner here comes from play that the client
    // was not there to see.
    EXPECT_NE(field(39).owner(), nullptr);

    // The lobby goes on building itself behind the game, and must not take its place.
    clock.advance(8000);
    screenshot("table-restored");
    playTurn();
    EXPECT_EQ(field(6).owner(), &myPlayer());
    waitForMyTurn();
    expectInStep();

    press("gameExit");
    press("alertOkButton");
    EXPECT_EQ(scene(), "lobbyScene");
    startGame();
}

TEST_F(Joining, APrisonerGetsHisChoiceBack) {
    standin::Game& game = beginWithoutMe();
    game.script().landOn(away, 30);
    runUntil([&] { return game.current().id == away && game.phase() == standin::Phase::Prison; }, 120'000);
    signIn();
    game.script().roll(away, 1, 2);
    press("controlPanelPrisonPay");
    waitForMyTurn();
    // 30 + 1 + 2 = 33: with the bail paid, the scripted roll carries him on although it is no
    // double.
    EXPECT_EQ(myPlayer().currentField, 33);
    expectInStep();
}

TEST_F(Joining, AWatcherFollowsTheGameWithNothingToDecide) {
    reachLobby();
    server.makeVip(me());
    standin::Game& game = server.games().startAmongComputers(5);
    runUntil([&] { return game.turnNumber() == 6; }, 120'000);
    CommandsManager::execute<RequestObserveGameCommand>(game.id());
    settle();
    EXPECT_EQ(findAll<PlayerCard>().size(), 5U);

    // The absence of a choice is checked at each poll, not just when a turn is over. Waiting for
    // >= lets the loop go on if the turn number has already moved past the wanted one.
    for (int32_t turn = 7; turn < 20; ++turn) {
        runUntil([&] {
            EXPECT_FALSE(hasChoice());
            return game.turnNumber() >= turn && game.phase() == standin::Phase::Pause;
        });
        expectInStep();
    }
    EXPECT_THAT(audio.playedNames(), Each(Not(StartsWith("money"))));
    screenshot("table-watched");

    press("gameShop");
    EXPECT_FALSE(isShown<ShopPopup>());
    press("gameExit");
    tapLabel(localized("alertOkButton"));
    EXPECT_EQ(scene(), "lobbyScene");
    settle();
    EXPECT_EQ(server.games().attendedBy(me()), nullptr);
}

} // namespace
} // namespace zoltary
