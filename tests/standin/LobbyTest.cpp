/*
 * Covers what clients do outside the board: logging in, taking seats, chatting, buying, writing
 * messages and keeping settings. Most tests send a request from one client and look at the notices
 * that it and others get, then at the account on the server. Bonuses, bans and the filling of
 * seats depend on time and are tested by moving the rig's clock. A second login under the same
 * name serves to read back what was kept.
 */
#include "standin/Rig.h"

using namespace standin;
using namespace testing;

namespace {

struct Lobby : Test, Rig {
    Client& ann = logIn("ann");
    Client& bob = logIn("bob");
    // Refers to the live account, so each look at it sees the state after the last request.
    const Account& account = server.account(ann.id);
};

// The mark goes in without quotes, as a JSON boolean.
std::string receipt(const std::string& order, const std::string& mark = "true") {
    return R"({"orderId": ")" + order + R"(","productId":"100gold","purchaseToken":"t","testReceipt":)" +
           mark + "}";
}

} // namespace

TEST(Login, BringsTheOwnRecordFirstAndTheDailyBonusAfterTheLobbyIsBuilt) {
    Rig rig({.ambience = false});
    Client& guest = rig.logIn("MİSAFİR AB3KZZZZZZZZZZZZZZZZ");
    EXPECT_THAT(guest.notices[0].integers(), ElementsAre(guest.id, 0));
    EXPECT_EQ(guest.notices[1].integer(0), guest.id);
    // The name keeps 12 characters of the login. Each dotted capital takes two bytes, so counting
    // bytes would cut it earlier.
    EXPECT_EQ(guest.notices[1].text(1), "MİSAFİR AB3K");
    EXPECT_THAT(guest.takeTypes(), IsSupersetOf({Packet::MessageCounts, Packet::ShopPresents}));

    rig.wait(6500);
    EXPECT_THAT(guest.notices, IsEmpty());
    rig.wait(1500);
    EXPECT_THAT(guest.take(Packet::DailyBonus).at(0).integers(), ElementsAre(1, 50));

    // A login at the same moment brings no second bonus, one a day later does. Each login also
    // closes the connection before it.
    for (const auto& [pause, bonuses] : {std::pair(Millis{0}, 0), {DAY, 1}}) {
        rig.wait(pause);
        Client& again = rig.logIn("MİSAFİR AB3KZZZZZZZZZZZZZZZZ");
        rig.wait(8000);
        EXPECT_EQ(again.id, guest.id);
        EXPECT_THAT(again.take(Packet::DailyBonus), SizeIs(bonuses));
    }
    EXPECT_TRUE(guest.isClosed);
    EXPECT_EQ(rig.server.account(guest.id).money, 50150);
}

TEST_F(Lobby, RefusesWrongCredentialsWithoutLoggingThem) {
    const SocialLogin social = server.credentials().signIn("Eve");
    Client& client = connect();
    const auto refused = ElementsAre(NOBODY, Ne(0));
    // Ann's account exists with the rig's default password, so this is a wrong password and not a
    // new guest.
    EXPECT_THAT(ask(client, Packet::LoginAnswer, Packet::GuestLogin, "ann", "guessed"), refused);
    EXPECT_THAT(ask(client, Packet::LoginAnswer, Packet::SocialLogin, social.userId, "guessed"), refused);
    // Eve's own token under another user id: a token counts only together with its user.
    EXPECT_THAT(ask(client, Packet::LoginAnswer, Packet::SocialLogin, "1", social.token), refused);
    EXPECT_FALSE(ann.isClosed);
    EXPECT_THAT(log, Each(Not(HasSubstr("guessed"))));

    send(client, Packet::SocialLogin, social.userId, social.token);
    EXPECT_EQ(server.account(client.id).name, "Eve");
}

TEST_F(Lobby, TwoPeopleShareATableAndComputerPlayersFillIt) {
    Client& onlooker = logIn("cem");
    send(ann, Packet::TakeSeat, 4, 2);
    wait(2 * SECOND);
    send(bob, Packet::TakeSeat, 4, 0);
    waitUntil([&] { return server.gameOf(ann.id); });

    const Game& game = *server.gameOf(bob.id);
    // Players stand in the order of their seats, not of their arrival: Bob on 0, Ann on 2 and
    // computers on 1 and 3.
    const auto& players = game.players();
    EXPECT_THAT(onlooker.take(Packet::GameStart).at(0).integers(),
                ElementsAre(4, game.id(), 4, bob.id, players[1].id, ann.id, players[3].id, 4, 0, 1, 2, 3));
    EXPECT_EQ(account.money, 49500);
    EXPECT_EQ(account.energy, 9);
}

TEST_F(Lobby, ARefusedSeatIsTakenBackAndComputerPlayersLeaveWithTheLastPerson) {
    send(bob, Packet::TakeSeat, 2, 0);
    // The answer names the holder of the seat. Table 12 gives Ann no seat either, and there she is
    // told that she herself has left it.
    EXPECT_THAT(ask(ann, Packet::SeatTaken, Packet::TakeSeat, 2, 0), ElementsAre(bob.id, 2, 0));
    EXPECT_THAT(ask(ann, Packet::LeaveSeat, Packet::TakeSeat, 12, 0), ElementsAre(ann.id, 12, 0));

    wait(4 * SECOND);
    EXPECT_THAT(ann.take(Packet::SeatTaken), SizeIs(2));
    server.disconnect(bob.connection);
    // One for Bob and one for each of the two computers that had joined him.
    EXPECT_THAT(ann.take(Packet::LeaveSeat), SizeIs(3));
    EXPECT_THAT(logIn("bob").take(Packet::LeaveSeat), SizeIs(3));
    wait(MINUTE);
    EXPECT_THAT(server.games().running(), IsEmpty());
}

TEST_F(Lobby, ChatReachesTheOthersInTheSameRoomOnly) {
    Client& player = logIn("cem");
    send(player, Packet::TakeSeat, 0, 0);
    waitUntil([&] { return server.gameOf(player.id); });

    // -2 is the room of the lobby, and a game's id is the room of that game. Cem is playing and so
    // misses the first line; Ann is not in his game, so her second line reaches nobody.
    send(ann, Packet::Chat, -2, "hello");
    send(ann, Packet::Chat, server.gameOf(player.id)->id(), "not my game");
    const auto heard = bob.take(Packet::Chat);
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_THAT(heard[0].integers(), ElementsAre(ann.id, -2));
    EXPECT_THAT(ann.take(Packet::Chat), IsEmpty());
    EXPECT_THAT(player.take(Packet::Chat), IsEmpty());
}

TEST_F(Lobby, OnlyAModeratorBans) {
    // The duration must be a double, eight bytes on the wire; an int would make the frame four
    // bytes short.
    send(ann, Packet::Ban, bob.id, 60.0);
    EXPECT_FALSE(bob.isClosed);

    server.makeModerator(ann.id);
    send(ann, Packet::BanFromChat, bob.id, 60.0);
    ann.notices.clear();
    send(bob, Packet::Chat, -2, "let me speak");
    EXPECT_THAT(ann.take(Packet::Chat), IsEmpty());

    send(ann, Packet::Ban, bob.id, 60.0);
    EXPECT_TRUE(bob.isClosed);
    EXPECT_EQ(logIn("bob").id, NOBODY);
    wait(MINUTE);
    EXPECT_EQ(logIn("bob").id, bob.id);
}

TEST_F(Lobby, SellsForGoldAndRestatesTheBalanceWhenItRefuses) {
    send(ann, Packet::Purchase, 0, 1);
    EXPECT_EQ(ann.take(Packet::TimedStatuses).at(0).real(0), now + 7 * DAY);
    EXPECT_THAT(ask(ann, Packet::GameStatuses, Packet::Purchase, 2, 3), ElementsAre(1, 0, ann.id));
    EXPECT_THAT(ask(ann, Packet::Energy, Packet::Purchase, 3, 2), ElementsAre(17));
    send(ann, Packet::BuyPresent, bob.id, 8);
    EXPECT_THAT(ask(bob, Packet::Presents, Packet::PresentsRequest, bob.id),
                ElementsAre(bob.id, 6, _, bob.id, 1, ann.id, bob.id, 8));
    send(ann, Packet::ExchangeGold, 500);
    EXPECT_EQ(account.money, 550000);

    // The five purchases above leave 295 of 1000. The two requests that follow are refused, and
    // each answer restates that balance.
    const int32_t gold = 1000 - 100 - 5 - 50 - 50 - 500;
    EXPECT_EQ(ask(ann, Packet::Account, Packet::Purchase, 1, 2).at(1), gold);
    EXPECT_EQ(ask(ann, Packet::Account, Packet::ExchangeGold, -10).at(1), gold);
    EXPECT_FALSE(account.bonus.isActive(now));
}

TEST_F(Lobby, CreditsASandboxReceiptOnce) {
    ann.notices.clear();
    // The first three fail on the signature, the mark and the broken JSON and get no answer. The
    // fourth credits 100 gold; the fifth repeats order A and is answered without a credit.
    send(ann, Packet::Receipt, receipt("A"), "forged");
    send(ann, Packet::Receipt, receipt("A", "false"), "TEST-RECEIPT");
    send(ann, Packet::Receipt, R"({"orderId")", "TEST-RECEIPT");
    send(ann, Packet::Receipt, receipt("A"), "TEST-RECEIPT");
    send(ann, Packet::Receipt, receipt("A"), "TEST-RECEIPT");
    // Has to be read before takeTypes, which empties the notices.
    EXPECT_EQ(ann.notices.back().text(0), "A");
    EXPECT_THAT(ann.takeTypes(),
                ElementsAre(Packet::GoldCredited, Packet::ReceiptAnswer, Packet::ReceiptAnswer));
    EXPECT_EQ(account.gold, 1100);
}

TEST_F(Lobby, MessagesArePagedNewestFirstAndEachSideDeletesItsOwnCopy) {
    for (const char* text : {"one", "two", "three"})
        send(bob, Packet::SendMessage, ann.id, text);
    EXPECT_THAT(ann.take(Packet::NewMessage), SizeIs(3));
    // Skips one message and takes two, so of three, two, one the last two come. A message fills
    // six fields after the two at the front: ids at 2 and 8, texts at 7 and 13.
    send(ann, Packet::MessagesRequest, 0, 1, 2);
    const Notice page = ann.take(Packet::Messages).at(0);
    EXPECT_EQ(page.text(7) + page.text(13), "twoone");

    send(ann, Packet::MessageOperation, page.integer(2), 1);
    send(ann, Packet::MessageOperation, page.integer(8), 2);
    send(logIn("cem"), Packet::MessageOperation, page.integer(2), 2);
    EXPECT_THAT(logIn("ann").take(Packet::MessageCounts).at(0).integers(), ElementsAre(3, 2, 0));
    EXPECT_THAT(server.mail().folder(bob.id, Mail::OUTBOX), SizeIs(3));
    // 9 plus INT32_MAX does not fit an int32_t, yet the page just comes back empty.
    EXPECT_THAT(ask(bob, Packet::Messages, Packet::MessagesRequest, 1, 9, INT32_MAX), ElementsAre(1, 0));
}

TEST_F(Lobby, KeepsFriendsAvatarsAndColors) {
    EXPECT_THAT(ask(ann, Packet::Friends, Packet::ToggleFriend, bob.id, 0), Contains(bob.id));
    EXPECT_THAT(ask(ann, Packet::Friends, Packet::ToggleFriend, bob.id, 0), Not(Contains(bob.id)));

    send(ann, Packet::Avatar, 11, 1);
    send(ann, Packet::Avatar, 13, 1);
    send(ann, Packet::TypingColor, 4);
    EXPECT_THAT(bob.takeTypes(), IsSupersetOf({Packet::Avatar, Packet::TypingColor}));
    // The request for avatar 13 had no effect, so 11 stays.
    EXPECT_THAT(logIn("ann").notices.at(1).integers(23), ElementsAre(11, 1, 4));
}

TEST(Ambience, ComputerPlayersTalkAndPlayGamesThatAVipCanWatch) {
    Rig rig({.dailyBonus = false});
    Client& ann = rig.logIn("ann");
    rig.wait(MINUTE);
    EXPECT_THAT(ann.take(Packet::Chat), SizeIs(Gt(2)));

    const int32_t gameId = rig.ask(ann, Packet::Games, Packet::GamesRequest).at(1);
    rig.send(ann, Packet::Watch, gameId);
    EXPECT_THAT(ann.notices, IsEmpty());
    rig.server.makeVip(ann.id);
    EXPECT_EQ(rig.ask(ann, Packet::Restore, Packet::Watch, gameId).at(0), gameId);

    rig.wait(DAY / 6);
    EXPECT_THAT(ann.take(Packet::GameClose), SizeIs(1));
    EXPECT_THAT(rig.server.games().running(), Not(IsEmpty()));
}
