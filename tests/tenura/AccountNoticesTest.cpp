/*
 * Checks what the client makes of the server's notices about logins, user records, lists,
 * presents, promotions and photos. A test feeds frames in through receive(), then looks at the
 * records in `users` and at what takeEvents() and takeSent() give. Several checks are about
 * silence: a notice that must change nothing shows as an event that is absent from the expected
 * list. PhotoTest adds pages to the network in memory, from which photos are fetched.
 */
#include "core/broadcasting/Bus.h"
#include "core/net/ConnectionManager.h"
#include "platform/display/BitmapData.h"
#include "platform/symbols/SymbolRegistry.h"
#include "tenura/GameStateTest.h"
#include "tenura/core/events/LobbyEvents.h"
#include "tenura/services/LoginService.h"
#include "tenura/shop/BuyConstants.h"
#include "tenura/shop/StocksController.h"
#include "tenura/user/Avatars.h"

namespace zoltary {

namespace {

using AccountNoticesTest = GameStateTest;
using Numbers = std::vector<int32_t>;

/// What both the full and the short record carry.
Numbers profileOf(const UserData& user) {
    // The order has to match PROFILE, value by value.
    return {user.money_real,        user.money_game,  user.level,       user.current_exp,
            user.exp_to_level,      user.gamesPlayed, user.gamesWin,    user.gamesLose,
            user.gamesDraw,         user.moneyEarn,   user.rankWinRate, user.rankMoneyGame,
            user.rankWinRateWeekly, user.vipActive,   user.avatarIndex};
}

// ServerUser's default values, except for the last two: the tests that compare with this list set
// vip and avatar 9 themselves. A default changed there has to be changed here.
const Numbers PROFILE = {100, 20'000, 2, 30, 200, 20, 11, 6, 3, 7000, 41, 42, 43, true, 9};

TEST_F(AccountNoticesTest, ALoginWaitsForTheConnectionAndIsSentOnce) {
    const auto connection = bean<ConnectionManager>();
    bean<LoginService>()->login("17", "token", true);
    // The flag picks the type of the frame: 3 for true, 2 for false.
    EXPECT_THAT(takeSent(), ElementsAre(frame(3, {"17", "token"})));

    connection->connect();
    // Two logins are made while the new connection is on its way, and just the later one is
    // expected to be sent.
    bean<LoginService>()->login("17", "token", true);
    bean<LoginService>()->login("name", "secret", false);
    EXPECT_THAT(takeSent(), ElementsAre(frame(2, {"name", "secret"})));

    // A login that has gone out is not repeated on the next connection.
    connection->connect();
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(AccountNoticesTest, TheLoginAnswerOpensTheLobbyOrEndsTheRun) {
    // The second value decides: with 0 the login is announced and a request of type 110 follows,
    // with 5 the error scene opens and nothing is sent.
    receive(Notice::LOGIN_ANSWER, {ME, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("onServerLogin"));
    EXPECT_THAT(takeSent(), ElementsAre(frame(110, {0, 0})));

    receive(Notice::LOGIN_ANSWER, {BORA, 5});
    EXPECT_THAT(takeEvents(), ElementsAre("sceneChange connectionErrorScene"));
    EXPECT_THAT(takeSent(), IsEmpty());
    // The id is taken over even when the answer ends the run.
    EXPECT_EQ(users->myUserData->userId, BORA);
}

TEST_F(AccountNoticesTest, TheFullRecordFillsTheLocalUser) {
    receive(Notice::LOGIN_ANSWER, {ME, 0});
    // Drops the event of the login, so that the check below sees those of the full record alone.
    takeEvents();
    receive(ServerUser{.id = ME,
                       .name = "Ayşe Öz",
                       .vip = true,
                       .bonus = true,
                       .nextEnergyTime = 1.9e12,
                       .rights = 4,
                       .avatar = 9,
                       .typingColor = 6}
                .notice());

    const UserData& me = users->localUser();
    EXPECT_THAT(takeEvents(), ElementsAre("updateUserInfo", "updateUser1"));
    // Both ways to the local user must lead to one object, or a later notice could update one and
    // leave the other stale.
    EXPECT_EQ(users->getUserById(ME), users->myUserData);
    EXPECT_EQ(profileOf(me), PROFILE);
    // These six are missing from the short record, so profileOf() does not cover them.
    EXPECT_THAT(
        (Numbers{me.energy, me.energyMax, me.mafiaActive, me.bonusActive, me.rightsLevel, me.typingColor}),
        ElementsAre(5, 10, false, true, 4, 6));
    EXPECT_EQ(me.nextEnergyRegenTime, 1.9e12);
}

TEST_F(AccountNoticesTest, SmallNoticesUpdateTheRecordsInPlace) {
    enterLobby();
    const UserData& me = users->localUser();
    describe("game", "dailyBonus", {this, [this](const DailyBonusEvent& bonus) {
                                        events.push_back("day " + std::to_string(bonus.day));
                                    }});

    receive(Notice::ENERGY, {9, 1.9e12});
    receive(Notice::DAILY_BONUS, {3, 500});
    receive(Notice::GOLD_CREDITED, {30});
    receive(Notice::TYPING_COLOR, {BORA, 4});
    // The second colour for the same user and the colour for STRANGER must have no effect:
    // updateUser2 is expected once, and the colour stays 4.
    receive(Notice::TYPING_COLOR, {BORA, 7});
    receive(Notice::TYPING_COLOR, {STRANGER, 4});
    EXPECT_THAT(takeEvents(), ElementsAre("updateUserInfo", "day 3", "updateUserInfo", "updateUser2"));
    // The bonus of 500 is added to 20'000 and the 30 gold to 100, while the energy is replaced by
    // 9.
    EXPECT_THAT((Numbers{me.energy, me.money_game, me.money_real}), ElementsAre(9, 20'500, 130));
    EXPECT_EQ(users->getUserById(BORA)->typingColor, 4);

    const double now = Clock::instance().wallTime();
    // The first three values are the times at which vip, mafia and bonus run out. The middle one
    // has passed, so mafia alone is off.
    receive(Notice::TIMED_STATUSES, {now + 1000, now - 1000, now + 1000, ME});
    EXPECT_TRUE(me.vipActive && !me.mafiaActive && me.bonusActive);
    // Here the values are states, not times: 1 and 2 must give an active mafia and an inactive
    // bonus.
    receive(Notice::GAME_STATUSES, {1, 2, STRANGER});
    const auto stranger = users->getUserById(STRANGER);
    EXPECT_TRUE(stranger && stranger->mafiaActive && !stranger->bonusActive);
}

TEST_F(AccountNoticesTest, ListsOfUsersShareOneRecordPerUser) {
    enterLobby();
    const PacketValues deniz =
        ServerUser{.id = STRANGER, .name = "Deniz", .vip = true, .avatar = 9}.shortRecord();
    const PacketValues bora = ServerUser{.id = BORA, .name = "Bora"}.shortRecord();
    TopListEvent::Lists top;
    describe("game", "updateTopList", {this, [&](const TopListEvent& event) { top = event.topList; }});

    // Five lists in one notice; the second and the fifth are filled, hence the indices 1 and 4
    // below.
    receive(Notice::TOP_LISTS, {list(), listOf({deniz, bora}), list(), list(), listOf({bora})});
    // Compares pointers: the list must hold the very records that getUserById() gives, not copies.
    ASSERT_THAT(top[1], ElementsAre(users->getUserById(STRANGER), users->getUserById(BORA)));
    EXPECT_EQ(top[4].at(0)->userName, "Bora");
    EXPECT_EQ(profileOf(*top[1][0]), PROFILE);

    receive(Notice::FRIENDS, {ME, listOf({bora})});
    // Bora comes a second time and must not be listed twice. The expected order is Bora, then
    // Deniz.
    receive(Notice::FRIENDS, {ME, listOf({deniz, bora})});
    // 1234 is not the local user, so this notice must add no friend and raise no event.
    receive(Notice::FRIENDS, {1234, listOf({bora})});
    EXPECT_THAT(users->localUser().friendsList, ElementsAre(top[1][1], top[1][0]));
    EXPECT_THAT(takeEvents(), ElementsAre("updateFriendsList", "updateFriendsList"));
}

TEST_F(AccountNoticesTest, PresentsAndPromotionsArrive) {
    enterLobby();
    // Makes Deniz known, so that the sender of the present below can be found by his id.
    receive(Notice::PRESENT_SENDERS, {listOf({ServerUser{.id = STRANGER, .name = "Deniz"}.shortRecord()})});
    receive(Notice::PRESENTS, {BORA, list()});
    // Three values per present: sender, receiver and present. Nobody with the id 1234 is known, so
    // the second present is kept with a null sender.
    receive(Notice::PRESENTS, {BORA, list({STRANGER, BORA, 8, 1234, BORA, 9})});
    const auto& presents = users->getUserById(BORA)->presentsList;
    ASSERT_EQ(presents.size(), 2u);
    EXPECT_EQ(presents[0].presentId, 8);
    EXPECT_EQ(presents[0].sender->userName, "Deniz");
    EXPECT_FALSE(presents[1].sender);

    receive(Notice::SHOP_PRESENTS, {list({8, 15})});
    // An empty list must not clear the shop: the price of 15 is still there afterwards.
    receive(Notice::SHOP_PRESENTS, {list()});
    EXPECT_EQ(users->localUser().shopPresents.at(0).price, 15);

    receive(Notice::PROMOTION, {1, "More energy", 2, 4, 9});
    // Its text joins the list, but its zeros must not replace 2, 4, 9, and no second
    // energyStockAdded is expected.
    receive(Notice::PROMOTION, {2, "News", 0, 0, 0});
    EXPECT_THAT(StocksController::instance().stocksData, ElementsAre("More energy", "News"));
    EXPECT_THAT(BuyConstants::ENERGY_STOCK_VALUES, ElementsAre(2, 4, 9));
    EXPECT_THAT(takeEvents(), ElementsAre("updatePresentsList", "energyStockAdded"));
}

// Supplies the picture sources before any notice arrives: a red square as a vector avatar, a PNG
// of 50 by 50 pixels, and three bytes that are no image. They must be there early because the
// network answers a download at once.
class PhotoTest : public GameStateTest {
protected:
    PhotoTest() {
        SymbolRegistry::instance().addVector(
            "avatar_freepik_m_0",
            {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 80"><rect width="80" height="80" fill="#f00"/></svg>)"});
        network.pages["http://photos.test/a"] = make<BitmapData>(50, 50, 1)->encodePng();
        network.pages["http://photos.test/junk"] = {1, 2, 3};
    }

    std::shared_ptr<BitmapData> photoOf(int32_t id) const { return users->getUserById(id)->photo; }
};

TEST_F(PhotoTest, AGuestWithoutAnAddressGetsHisAvatar) {
    receive(ServerUser{.id = BORA, .avatar = 7, .usesAvatar = true}.notice());
    ASSERT_TRUE(photoOf(BORA));
    // Opaque red, the fill of the square. The point lies beyond the 80 units of the drawing, so it
    // is also a check that the avatar is scaled up.
    EXPECT_EQ(photoOf(BORA)->pixelAt(155, 155), 0xFFFF0000);

    // The last 0 turns the avatar off. Without a photo address nothing is left to show, and
    // nothing may be fetched.
    receive(Notice::AVATAR, {BORA, 7, 0});
    EXPECT_FALSE(photoOf(BORA));
    EXPECT_THAT(network.requestedUrls, IsEmpty());
}

TEST_F(PhotoTest, FailedFetchesDoNotHoldUpTheQueue) {
    // One user for each outcome: no address, a page that does not exist, a page that is no image,
    // and a good photo.
    receive(Notice::PRESENT_SENDERS,
            {listOf({ServerUser{.id = 4}.shortRecord(),
                     ServerUser{.id = 5, .photoUrl = "photos.test/gone"}.shortRecord(),
                     ServerUser{.id = 6, .photoUrl = "photos.test/junk"}.shortRecord(),
                     ServerUser{.id = 7, .photoUrl = "photos.test/a"}.shortRecord()})});
    // Three requests for four users, because the NULL of user 4 must not be taken for an address.
    EXPECT_EQ(network.requestedUrls.size(), 3u);
    EXPECT_FALSE(photoOf(4) || photoOf(5) || photoOf(6));
    // Last in the list, so his photo proves that the failures before him did not stop the queue.
    EXPECT_TRUE(photoOf(7));
}

TEST_F(PhotoTest, ALatePhotoDoesNotReplaceTheAvatar) {
    // Both frames arrive in one piece, so the choice of the avatar follows directly on the record
    // that asks for the photo.
    Bytes both = ServerUser{.id = BORA, .photoUrl = "photos.test/a"}.notice();
    std::ranges::copy(frame(Notice::AVATAR, {BORA, 1, 1}), std::back_inserter(both));
    receive(both);
    EXPECT_EQ(network.requestedUrls.size(), 1u);
    // The photo was requested, yet the avatar chosen after it must stay on show.
    EXPECT_EQ(photoOf(BORA), Avatars::instance().getAvatar(1));

    receive(Notice::AVATAR, {BORA, 1, 0});
    ASSERT_TRUE(photoOf(BORA));
    // 50 is the width of the PNG, so with the avatar off it is the photo that shows.
    EXPECT_EQ(photoOf(BORA)->pixelWidth(), 50);
}

} // namespace

} // namespace zoltary
