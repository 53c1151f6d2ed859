/*
 * Checks the window that lists the running games: scrolling, the players' pictures, and watching a
 * game as a VIP. One test sends the list itself as a raw frame, so that its length and players are
 * known; the other starts a real game on the test server and follows the watch request into the
 * game scene.
 */
#include "client/profile/ProfileFixture.h"
#include "gameui/dialogs/Alert.h"
#include "gameui/lobbyscene/gamesPreview/GameInfoControll.h"
#include "gameui/lobbyscene/gamesPreview/GamePreviewWindow.h"
#include "tenura/user/Avatars.h"
#include "ui/controls/ScrollBar.h"

namespace zoltary {
namespace {

using namespace testing;

struct GamesPreview : ProfileFixture {
    // The window stays closed here, because one test has to start its game before opening it.
    void SetUp() override { reachLobby(); }

    void open() { press(findSymbol("buttonObserve")); }
    static GamePreviewWindow& preview() { return findShown<GamePreviewWindow>(); }
    static std::vector<GameInfoControll*> tiles() { return findAll<GameInfoControll>(); }

    /// Games of three to five players, of whom the very first is not known to the client.
    void sendList(int count) {
        // Two flat lists: pairs of game id and player count, and the players of all games in a
        // row. The client has to cut the second by the counts of the first. Game 100 has three
        // players, the unknown one and computers 1 and 2; game 101 has four, computers 1 to 4.
        standin::Integers games, users;
        for (int i = 0; i < count; ++i) {
            games.insert(games.end(), {100 + i, 3 + i % 3});
            for (int seat = 0; seat < 3 + i % 3; ++seat)
                users.push_back(users.empty() ? 99'999 : computer((i + seat) % 12));
        }
        server.send(me(), standin::Frame(Packet::Games, games, users));
        settle();
    }
};

TEST_F(GamesPreview, EveryGameCanBeScrolledToAndItsPlayersOpenTheirProfiles) {
    open();
    sendList(20);
    EXPECT_TRUE(isShown<ScrollBar>(preview()));
    screenshot("games-many");
    const Point gap = tiles().at(13)->localToGlobal({200, 30});
    drag(gap, {gap.x, gap.y - 500});
    settle();
    const GameInfoControll& last = *tiles().back();
    // Both corners are compared in the window's own coordinates: the last tile's lower edge must
    // have come up into the window.
    EXPECT_LE(preview().globalToLocal(last.localToGlobal({0, last.height()})).y, preview().height());

    sendList(7);
    // The shorter list replaces the longer one. Seven tiles in rows of three leave one over, and
    // the scroll bar goes.
    EXPECT_THAT(rowsOf<GameInfoControll>(preview()), ElementsAre(3, 3, 1));
    EXPECT_FALSE(isShown<ScrollBar>(preview()));
    const auto pictures = findAll<PlayerAvatarView>(*tiles()[0]);
    ASSERT_THAT(pictures, SizeIs(3));
    // The unknown player gets the picture with index 0, and pressing it opens no profile.
    EXPECT_EQ(pictures[0]->userData->photo, Avatars::instance().getAvatar(0));
    press(*pictures[0]);
    EXPECT_FALSE(isShown<ProfileWindowView>());
    press(*pictures[1]);
    // The second seat of the first game was given to computer (0 + 1) % 12.
    EXPECT_EQ(profile().user()->userId, computer(1));
    closeProfile();
    // The list must still be there under the closed profile.
    EXPECT_THAT(tiles(), SizeIs(7));
}

TEST_F(GamesPreview, OnlyAVipWatches) {
    const int32_t gameId = server.games().start(1000, {computer(0), computer(1), computer(2)}).id();
    open();
    press("observe");
    EXPECT_TRUE(isShown<Alert>());
    // The question is all that happens; no request may leave the client.
    EXPECT_THAT(backEnd.takeRequests<int32_t>(Packet::Watch), IsEmpty());
    press(findSymbol("close_button_bg", findShown<Alert>()));

    server.makeVip(me());
    clock.advance(30'000);
    press("observe");
    // The window has stayed open for the half minute, and the same button now sends one request
    // with the game's id.
    EXPECT_THAT(backEnd.takeRequests<int32_t>(Packet::Watch), ElementsAre(FieldsAre(gameId)));
    runUntil([&] { return scene() == "gameScene"; });
    EXPECT_EQ(gameData().gameId, gameId);
    // A watcher has no player of his own in the game.
    EXPECT_FALSE(gameData().myPlayerData);
    clock.advance(20'000);
    screenshot("games-watching");
}

} // namespace
} // namespace zoltary
