/*
 * Checks the lobby's header: the account's figures, the countdown to the next energy, and the
 * placing of the picture and menu beside the top strip. Changes are made on the test server and
 * must reach the header by themselves, after which the shown texts are read. The countdown's
 * formatting is tested apart from that, as a plain function without the client.
 */
#include "client/support/ClientFixture.h"
#include "gameui/dialogs/BgProgress.h"
#include "gameui/lobbyscene/view/EnergyTimer.h"
#include "gameui/lobbyscene/view/LobbyControlMenu.h"
#include "gameui/lobbyscene/view/PlayerInfoPanel.h"
#include "tenura/config/Texts.h"
#include "ui/user/PlayerAvatarView.h"

namespace zoltary {

namespace {

using namespace testing;

struct LobbyHeader : ClientFixture {
    LobbyHeader() { reachLobby(); }

    void setNextEnergy(double fromNow) {
        // The server sends a moment, not a duration, so the offset in milliseconds is added to the
        // present wall time.
        server.send(me(), standin::Frame(standin::Packet::Energy, 4, Clock::instance().wallTime() + fromNow));
        // The tests see the countdown change once in 30 frames, so 31 take in at least one change.
        clock.advanceFrames(31);
    }
};

TEST(EnergyCountdown, DropsFractionsAndWrapsAtADay) {
    // 59,999 milliseconds are 59 whole seconds; the rest is dropped, not rounded up.
    EXPECT_EQ(EnergyTimer::clockText(59'999), "00:00:59");
    EXPECT_EQ(EnergyTimer::clockText(3'600'000), "01:00:00");
    // 35 hours less a full day leave 11, and the day itself is not shown.
    EXPECT_EQ(EnergyTimer::clockText((35 * 3600 + 12 * 60 + 5) * 1000.0), "11:12:05");
}

TEST_F(LobbyHeader, FollowsTheAccountAndTheLanguage) {
    server.editAccount(me(), [](auto& account) {
        account.money = 1'234'567'890;
        account.gold = 0;
        account.energy = 7;
        account.level = 14;
        account.experience = account.experienceForNextLevel() / 2;
    });
    clock.advance(4000);
    screenshot("lobby-header");
    auto& header = findShown<PlayerInfoPanel>();
    EXPECT_THAT(shownTexts(header),
                IsSupersetOf<std::string>({"1.234.567.890", "0", "7", "14", localized("levelRank10")}));
    // The experience was set to half of what the next level needs.
    EXPECT_EQ(findShown<BgProgress>(header).progress(), 0.5);

    Texts::instance().switchLanguage("es_ES");
    // localized() is called after the switch, so this expects the Spanish text.
    EXPECT_TRUE(showsText(localized("levelRank10"), header));
}

TEST_F(LobbyHeader, TheCountdownRunsWhileEnergyIsDue) {
    setNextEnergy(3'600'000 + 20'000);
    const std::string first = shownTexts(findShown<EnergyTimer>()).at(1);
    // At 8 frames a second the 31 frames take nearly 4 of the 20 spare seconds, which leaves about
    // 01:00:16.
    EXPECT_THAT(first, StartsWith("01:00:1"));
    clock.advanceFrames(30);
    // Comparing as text works because each part has two digits.
    EXPECT_LT(shownTexts(findShown<EnergyTimer>()).at(1), first);

    setNextEnergy(0);
    EXPECT_FALSE(isShown<EnergyTimer>());
    setNextEnergy(60'000);
    EXPECT_TRUE(isShown<EnergyTimer>());
}

TEST_F(LobbyHeader, ThePictureAndTheMenuStayOnTheScreenBesideTheSquare) {
    const Rect picture = findShown<PlayerAvatarView>().boundsIn(stage);
    const Rect strip = findSymbol("top_panel_bg").boundsIn(stage);
    const Rect menu = findShown<LobbyControlMenu>().boundsIn(stage);
    EXPECT_LE(picture.right(), strip.x);
    EXPECT_GE(menu.x, strip.right());
    EXPECT_LE(menu.right(), stage.stageWidth());
}

} // namespace

} // namespace zoltary
