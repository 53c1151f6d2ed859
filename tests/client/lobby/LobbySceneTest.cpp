/*
 * Follows the lobby scene through its life: built behind the login, shown after a delay, left, and
 * shown again with the same view. The tests also cover what hangs on that showing, namely
 * promotions, menu windows and profiles, and how little is redrawn at rest. Tests about the first
 * showing use signIn(), which stops as soon as the scene is initialised, while the others go
 * straight to the lobby with reachLobby().
 */
#include "gameui/lobbyscene/LobbyScene.h"
#include "client/support/ClientFixture.h"
#include "core/broadcasting/Bus.h"
#include "core/ioc/Context.h"
#include "gameui/lobbyscene/LobbySceneView.h"
#include "gameui/lobbyscene/footerPanel/FooterUserView.h"
#include "gameui/lobbyscene/profileWindow/ProfileWindowView.h"
#include "gameui/lobbyscene/stocks/StockPopup.h"
#include "gameui/lobbyscene/view/EnergyTimer.h"
#include "gameui/lobbyscene/view/LobbyControlMenu.h"
#include "support/Repaint.h"
#include "tenura/config/Texts.h"
#include "tenura/core/events/UserDataEvent.h"
#include "tenura/net/events/GameStartListeners.h"
#include "ui/components/Placement.h"
#include "ui/user/PlayerAvatarView.h"

namespace zoltary {

namespace {

using namespace testing;

struct Lobby : ClientFixture {
    // Returns with the login scene still in view, so a caller has to let time pass or wait for the
    // lobby.
    void signIn() {
        reachLogin();
        tap(findSymbol("guestbutton_" + Texts::instance().currentLang()));
        runUntil([] { return bean<LobbyScene>()->initialized; });
    }

    void promote(const std::string& markup) {
        server.send(me(), standin::Frame(standin::Packet{500}, 0, markup, 0, 0, 0));
        settle();
    }
};

TEST_F(Lobby, IsBuiltInSixSecondsBehindTheLoginAndOnlyOnce) {
    signIn();
    // 5800 falls short of the six seconds; the next 400 make 6200 and cross them.
    clock.advance(5800);
    EXPECT_EQ(scene(), "autorisationScene");
    clock.advance(400);
    ASSERT_EQ(scene(), "lobbyScene");
    EXPECT_EQ(Clock::instance().frameRate(), 8);
    // The address is kept to prove that the second sign-in shows the same view and does not build
    // another.
    const auto* view = &findShown<LobbySceneView>();

    server.say(server.computers()[0], -2, "Before the exit");
    settle();
    tap(findSymbol("buttonExit"));
    EXPECT_EQ(scene(), "autorisationScene");
    signIn();
    settle();
    EXPECT_EQ(&findShown<LobbySceneView>(), view);
    // The view is reused, but its chat must have been emptied.
    EXPECT_FALSE(showsText("Before the exit"));
}

TEST_F(Lobby, DoesNotAskForItsSceneAfterAGameWasRestored) {
    signIn();
    ObserveGameInfoEventListener::gameRestored = true;
    // More than the six seconds pass, so the scene has had its chance to show and must have stayed
    // back.
    clock.advance(8000);
    EXPECT_TRUE(bean<LobbyScene>()->isBuilt());
    EXPECT_NE(scene(), "lobbyScene");
}

TEST_F(Lobby, PromotionsWaitForTheNextShowingAndEachShowsOnce) {
    signIn();
    promote("First");
    promote("<TextFlow><p fontSize='24' fontWeight='bold'>Weekend offer</p>"
            "<p fontSize='18'>Twice the gold with every pack, until Sunday.</p></TextFlow>");
    runUntil([&] { return scene() == "lobbyScene"; });
    promote("Third");
    screenshot("lobby-promotion");

    // The promotion that came last is met first, and closing it leads to the earlier one. "Third"
    // arrived with the lobby already shown, so no popup is left after these two.
    for (const char* text : {"Weekend offer", "First"}) {
        EXPECT_TRUE(showsText(text, findShown<StockPopup>()));
        tap(findSymbol("close_button_bg", findShown<StockPopup>()));
    }
    EXPECT_FALSE(isShown<StockPopup>());

    tap(findSymbol("buttonExit"));
    signIn();
    settle();
    // One popup only: "Third" has waited for this showing, and the two closed ones do not return.
    ASSERT_THAT(findAll<StockPopup>(), SizeIs(1));
    EXPECT_TRUE(showsText("Third", findShown<StockPopup>()));
}

TEST_F(Lobby, EachMenuButtonBringsItsOneWindowToTheTopAndOnlyTheShopStaysBeneath) {
    reachLobby();
    auto& lobby = findShown<LobbySceneView>();
    const int sections = lobby.numChildren();
    const auto topmostAfter = [&](const char* button) {
        tap(findSymbol(button, findShown<LobbyControlMenu>()));
        // The last child is drawn on top, so it is the window the player sees in front.
        const DisplayNode& window = *lobby.children().back();
        EXPECT_NEAR(frameOf(lobby.children().back()).centre().x, 380, 1) << button;
        return simpleTypeName(typeid(window));
    };
    EXPECT_EQ(topmostAfter("buttonShop"), "ShopWindow");
    EXPECT_EQ(topmostAfter("buttonAddMoney"), "GoldShop");
    EXPECT_EQ(topmostAfter("buttonObserve"), "GamePreviewWindow");
    EXPECT_EQ(topmostAfter("buttonQuestion"), "GameHelpWindow");
    EXPECT_EQ(topmostAfter("buttonAddMoney"), "GoldShop");
    // The shop is open underneath, yet its button leaves the gold shop in front.
    EXPECT_EQ(topmostAfter("buttonShop"), "GoldShop");
    EXPECT_EQ(topmostAfter("buttonSettings"), "SettingsWindow");
    // Seven taps opened five kinds of window. Each kind is there once, so a repeated tap must
    // bring back the window it already has.
    EXPECT_EQ(lobby.numChildren(), sections + 5);
}

TEST_F(Lobby, ThePictureItsLetterAndTheTopListsOpenProfilesWhileTheLobbyIsShown) {
    reachLobby();
    const auto openedBy = [&](const DisplayNode& node) -> const ProfileWindowView& {
        tap(node);
        auto& window = findShown<ProfileWindowView>();
        // Takes the window off the stage so that the next call cannot find it again. The reference
        // is used afterwards, so the window has to outlive its removal.
        window.removeFromParent();
        return window;
    };
    auto& picture = findShown<PlayerAvatarView>();
    EXPECT_EQ(openedBy(*picture.letterBox).currentPage(), ProfileWindowView::MESSAGES);
    const auto& own = openedBy(*picture.avatar);
    EXPECT_EQ(own.currentPage(), ProfileWindowView::STATISTICS);

    auto& slot = findShown<FooterUserView>();
    const auto& other = openedBy(slot);
    EXPECT_NE(&other, &own);
    EXPECT_EQ(other.user(), slot.user());
    // Puts the own user into a footer slot: the same window must open as from the picture, not a
    // second one for the same player.
    slot.show(own.user());
    EXPECT_EQ(&openedBy(slot), &own);

    tap(findSymbol("buttonExit"));
    broadcast("game", UserDataEvent(UserDataEvent::SHOW_PROFILE_PAGE, other.user()));
    // With the lobby left, the event must not put the window back on the stage.
    EXPECT_EQ(other.parent(), nullptr);
}

TEST_F(Lobby, RedrawsNothingButTheCountdownWhileIdle) {
    reachLobby();
    // The sign of an unread letter pulses.
    findShown<PlayerAvatarView>().letterBox->setVisible(false);
    runUntil([] { return isShown<EnergyTimer>(); });
    settle();
    // The negative inset widens the area by 12 on each side, as room for what is drawn slightly
    // outside the bounds.
    const Rect timer = inset(findShown<EnergyTimer>().boundsIn(stage), -12);

    // Takes away the areas still waiting from before, which would otherwise count for the first
    // frame.
    repaint();
    int framesDrawn = 0;
    for (int frame = 0; frame < 90; ++frame) {
        clock.advanceFrames(1);
        const auto areas = repaint();
        framesDrawn += !areas.empty();
        for (const Rect& area : areas)
            EXPECT_TRUE(timer.contains({area.x, area.y}) && timer.contains({area.right(), area.bottom()}))
                << area.x << ", " << area.y;
    }
    // One redraw in 30 frames, so 90 frames give three.
    EXPECT_EQ(framesDrawn, 3);
}

} // namespace

} // namespace zoltary
