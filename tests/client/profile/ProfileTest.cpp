#include "client/profile/ProfileFixture.h"
#include "gameui/gamefield/playerCards/PlayerCard.h"
#include "gameui/lobbyscene/profileWindow/BanTimeSelector.h"
#include "gameui/lobbyscene/profileWindow/PlayerInfoProfilePage.h"
#include "gameui/lobbyscene/profileWindow/ProfileMessagesPage.h"
#include "gameui/lobbyscene/profileWindow/ProfileWindowPageButton.h"
#include "gameui/lobbyscene/shop/PresentView.h"
#include "platform/text/TextField.h"
#include "tenura/user/Ranks.h"
#include "ui/user/StatusPanel.h"

namespace zoltary {
namespace {

using namespace testing;

struct Profile : ProfileFixture {
    void SetUp() override { reachLobby(); }

    // Fills the dialog that the button opens and confirms it. The four entries are days, hours,
    // minutes and seconds, as the figures in AModeratorBans show.
    void ban(const std::string& button, const std::array<std::string, 4>& entries) {
        press(findLabel(button));
        const auto inputs = entriesOf(findShown<BanTimeSelector>());
        for (size_t row = 0; row < entries.size(); ++row) {
            tap(*inputs.at(row));
            // Selects the old text so that typing replaces it; the dialog keeps its entries from
            // one opening to the next, and the new digits would otherwise join them.
            inputs[row]->setSelection(0, inputs[row]->length());
            type(entries[row]);
        }
        screenshot("profile-ban");
        press(findLabel("OK"));
        EXPECT_FALSE(isShown<BanTimeSelector>());
    }

    static std::vector<TextField*> entriesOf(DisplayNode& root) {
        auto fields = findAll<TextField>(root);
        // The dialog's plain labels are text fields too, so those that take no input are dropped.
        std::erase_if(fields, [](TextField* field) { return !field->isInput(); });
        return fields;
    }
};

TEST_F(Profile, TheOwnOneShowsEveryPageAndAsksForEachListOnce) {
    editMe([&](standin::Account& account) {
        // The figures make 29 + 66 + 5 = 100 games, so the wins come to 29 percent.
        account.wins = 29, account.losses = 66, account.draws = 5, account.earned = 1'250'000;
        account.level = 7, account.experience = 500, account.energy = 10, account.gold = 125'000;
        account.money = 10'000'000;
        account.friends.assign(server.computers().begin(), server.computers().begin() + 14);
        account.presents.clear();
        for (int i = 0; i < 13; ++i)
            account.presents.push_back({computer(i), i % 6 + 1});
        // A sender whom the client does not know goes first, so that leaving this present out
        // shifts the position of all the others.
        account.presents.insert(account.presents.begin(), {99'999, 1});
    });
    // Empties the list that the client holds, so the friends on the second page must have arrived
    // after this point.
    user(me()).friendsList.clear();
    openOwnProfile();
    EXPECT_THAT(
        shownTexts(findShown<PlayerInfoProfilePage>()),
        IsSupersetOf({localized("profileWindowAllGames", 100), localized("profileWindowWinGames", 29, 29),
                      localized("profileWindowMoneyRankText", localized("moneyRank6")),
                      localized("profileWindowLevelRankText", Ranks::title(7))}));
    EXPECT_THAT(findAll<StatusPanel>(profile()), SizeIs(3));
    EXPECT_THAT(shownTexts(profile()), Not(Contains(AnyOf("BAN", localized("addFriendLabel")))));
    screenshot("profile-own");

    pressInProfile("profileWindoPage2");
    // The rows add up to the fourteen friends of the account.
    EXPECT_THAT(rowsOf<NamedAvatar>(profile()), ElementsAre(7, 6, 1));
    screenshot("profile-friends");
    pressInProfile("profileWindoPage3");
    EXPECT_THAT(rowsOf<PresentView>(profile()), ElementsAre(6, 6, 1)) << "the stranger's is left out";
    screenshot("profile-presents");
    pressInProfile("profileWindoPage4");
    EXPECT_TRUE(isShown<ProfileMessagesPage>());

    closeProfile();
    EXPECT_FALSE(isShown<ProfileWindowView>());
    openOwnProfile();
    EXPECT_EQ(profile().currentPage(), ProfileWindowView::STATISTICS);
    // The window has been opened twice by now, yet a single request of each kind was sent.
    EXPECT_THAT(backEnd.takeRequests<int32_t>(Packet::FriendsRequest), ElementsAre(FieldsAre(me())));
    EXPECT_THAT(backEnd.takeRequests<int32_t>(Packet::PresentsRequest), ElementsAre(FieldsAre(me())));

    pressInProfile("profileWindoPage3");
    // Index 12 is the thirteenth present shown. It leads to computer(12) only because the
    // stranger's present takes no place in the list.
    press(*findAll<PresentView>(profile()).at(12));
    EXPECT_EQ(profile().user()->userId, computer(12));
}

TEST_F(Profile, FiguresAtTheEndsOfTheirRangesAreShownSoundly) {
    // Each row sits at an edge. Without games the percentage is 0, even with 4 wins, so nothing is
    // divided by zero. 2 of 3 gives 66, rounded down. For 29 of 100, 0.29 * 100 in floating point
    // falls just short of 29 and would be cut to 28. A billion wins times 100 does not fit into 32
    // bits. Money rank 6 begins at exactly 10,000,000, and levels beyond 0 to 10 take the nearest
    // title.
    const struct {
        int32_t played, won, percent, money, moneyRank, level, title;
    } cases[]{{0, 0, 0, -5, 0, 0, 0},
              {0, 4, 0, 99, 0, 10, 10},
              {3, 2, 66, 100, 1, 11, 10},
              {100, 29, 29, 10'000'000, 6, 5, 5},
              {2'000'000'000, 1'000'000'000, 50, 9'999'999, 5, -1, 0}};
    for (const auto& c : cases) {
        // Written straight into the client's data, without the server. The window is opened anew
        // for each case, after the figures are in place.
        UserData& mine = user(me());
        mine.gamesPlayed = c.played, mine.gamesWin = c.won, mine.money_game = c.money, mine.level = c.level;
        mine.exp_to_level = 0;
        openOwnProfile();
        EXPECT_THAT(
            shownTexts(profile()),
            IsSupersetOf({localized("profileWindowWinGames", c.won, c.percent),
                          localized("profileWindowMoneyRankText", MoneyRanks::LEVEL_RANKS()[c.moneyRank]),
                          localized("profileWindowLevelRankText", Ranks::LEVEL_RANKS()[c.title])}));
        closeProfile();
    }
}

TEST_F(Profile, AFriendIsRemovedAndAddedAgain) {
    openFriend(1);
    EXPECT_EQ(profile().user()->userId, computer(1));
    EXPECT_THAT(findAll<StatusPanel>(profile()), SizeIs(1));
    EXPECT_THAT(findAll<ProfileWindowPageButton>(profile()), SizeIs(3)) << "no messages tab";
    screenshot("profile-other");

    pressInProfile("removeFriendLabel");
    EXPECT_THAT(server.account(me()).friends, Not(Contains(computer(1))));
    EXPECT_FALSE(user(me()).hasFriend(computer(1)));
    pressInProfile("addFriendLabel");
    EXPECT_THAT(server.account(me()).friends, Contains(computer(1)));

    closeProfile();
    // Closing the friend's profile leads back to the own one. The friends were 0, 1, 2, then 0, 2
    // after the removal, and the one added again goes to the end, hence index 2.
    press(*findAll<NamedAvatar>(profile()).at(2));
    EXPECT_EQ(profile().user()->userId, computer(1));
    EXPECT_TRUE(showsText(localized("removeFriendLabel"), profile()));
}

TEST_F(Profile, AChangeOfLanguageRewritesTheOpenWindow) {
    openFriend(0);
    Texts::instance().switchLanguage("fr_FR");
    settle();
    // The expected texts are looked up after the switch, so they are the French ones.
    EXPECT_THAT(shownTexts(profile()),
                IsSupersetOf({localized("profileWindoPage3"), localized("removeFriendLabel"),
                              Ranks::title(profile().user()->level),
                              localized("profileWindowAllGames", profile().user()->gamesPlayed)}));
}

TEST_F(Profile, AModeratorBans) {
    server.makeModerator(me());
    settle();
    openFriend(0);
    const auto bans = [&](Packet type) { return backEnd.takeRequests<int32_t, double>(type); };

    // A ban of no length is not sent, though the dialog still closes.
    ban("BAN", {"0", "0", "0", "0"});
    EXPECT_THAT(bans(Packet::Ban), IsEmpty());
    // The sum is capped at the largest int32_t instead of wrapping round.
    ban("BAN CHAT", {"99999999999999999999999", "0", "0", "1"});
    EXPECT_THAT(bans(Packet::BanFromChat), ElementsAre(FieldsAre(computer(0), 2'147'483'647)));
    // The minus sign and the letter do not count: 1 day, 2 hours, 3 minutes and 4 seconds are
    // 86,400 + 7,200 + 180 + 4 = 93,784 seconds.
    ban("BAN", {"1", "-2", "3x", "4"});
    EXPECT_THAT(bans(Packet::Ban), ElementsAre(FieldsAre(computer(0), 93'784)));
    EXPECT_GT(server.account(computer(0)).bannedUntil, Clock::instance().wallTime());

    // The entries are kept, and the other button takes over the open dialog.
    press(findLabel("BAN"));
    press(findLabel("BAN CHAT"));
    press(findLabel("OK"));
    EXPECT_THAT(bans(Packet::Ban), IsEmpty());
    EXPECT_THAT(bans(Packet::BanFromChat), ElementsAre(FieldsAre(computer(0), 93'784)));

    // The dialog is left open while the window moves on to another player.
    press(findLabel("BAN"));
    tap(*findAll<BgSpriteButton>(profile()).front());
    press(*findAll<NamedAvatar>(profile()).at(1));
    EXPECT_EQ(profile().user()->userId, computer(1));
    EXPECT_FALSE(isShown<BanTimeSelector>()) << "it would ban the user shown before";
}

TEST_F(Profile, APlayersCardOpensItInAGame) {
    startGame();
    waitForMyTurn();
    const auto cards = findAll<PlayerCard>();
    press(findShown<PlayerAvatarView>(*cards.at(1)));
    EXPECT_EQ(profile().user()->userId, rival());
    screenshot("profile-game-rival");
    closeProfile();

    press(findShown<PlayerAvatarView>(*cards.at(0)));
    pressInProfile("profileWindoPage4");
    EXPECT_TRUE(showsText("Welcome to Zoltary!", profile()));
    screenshot("profile-game-messages");
    pressInProfile("profileWindoPage3");
    EXPECT_TRUE(isShown<PresentView>(profile()));
    pressInProfile("profileWindoPage2");
    press(*findAll<NamedAvatar>(profile()).at(2));
    // The friend's profile takes the place of the own one instead of opening a second window over
    // it.
    EXPECT_THAT(findAll<ProfileWindowView>(), SizeIs(1));
    EXPECT_EQ(profile().user()->userId, computer(2));
    EXPECT_THAT(findAll<ProfileWindowPageButton>(profile()), SizeIs(3)) << "no messages tab";
}

} // namespace
} // namespace zoltary
