/*
 * Sends notices to a player who is signed in and in the lobby, and checks what they do to the
 * seats, the chat, the list of running games and the folders of offline messages. The fixture's
 * constructor enters the lobby, so each test starts with three known users and no recorded events.
 * The folders belong to a shared model and are held by reference, so the tests see each notice's
 * effect on them at once.
 */
#include "core/broadcasting/Bus.h"
#include "tenura/GameStateTest.h"
#include "tenura/core/events/LobbyEvents.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/lobby/OfflineMessagesModel.h"
#include "tenura/lobby/TableLayerModel.h"

namespace zoltary {

namespace {

using testing::FieldsAre;

class LobbyNoticesTest : public GameStateTest {
protected:
    LobbyNoticesTest() { enterLobby(); }

    // Gives 0 for an empty seat, which no player id used here equals. A seat the table does not
    // have is an error from at() and not a 0.
    static int32_t sitterAt(int32_t table, int32_t seat) {
        const UserData* user =
            bean<TableLayerModel>()->getTybleById(table)->sittingPlaces.at(seat)->sittingPlayer();
        return user ? user->userId : 0;
    }

    static std::vector<std::string> textsOf(const MessagesGroupModel& folder) {
        std::vector<std::string> texts;
        for (const auto& entry : folder.messages)
            texts.push_back(entry->message);
        return texts;
    }

    MessagesGroupModel& inbox = OfflineMessagesModel::isntance().inbox;
    MessagesGroupModel& outbox = OfflineMessagesModel::isntance().outbox;
};

TEST_F(LobbyNoticesTest, AUserHoldsOneSeatAndASeatOneUser) {
    receive(Notice::SEAT_TAKEN, {BORA, 2, 4});
    receive(Notice::SEAT_TAKEN, {BORA, 5, 0});
    // Table 0 has only seats 0 to 2, so this notice cannot be applied, and it must not cost Bora
    // the seat he already holds at table 5.
    receive(Notice::SEAT_TAKEN, {BORA, 0, 3});
    EXPECT_EQ(sitterAt(2, 4), 0);
    EXPECT_EQ(sitterAt(5, 0), BORA);

    receive(Notice::SEAT_TAKEN, {CEM, 5, 0});
    // Cem has just taken Bora's seat. Bora's move to seat 1 must not empty seat 0 behind him,
    // since it is no longer his.
    receive(Notice::SEAT_TAKEN, {BORA, 5, 1});
    EXPECT_EQ(sitterAt(5, 0), CEM);

    // The notice names seat 0, but Bora sits on seat 1. It is the user who decides: Bora gets up,
    // and Cem keeps the seat named.
    receive(Notice::SEAT_FREED, {BORA, 5, 0});
    EXPECT_EQ(sitterAt(5, 0), CEM);
    EXPECT_EQ(sitterAt(5, 1), 0);
    EXPECT_FALSE(users->getUserById(BORA)->sittingPalce);
}

TEST_F(LobbyNoticesTest, ASecondLoginGivesUpTheSeatOfTheFirst) {
    const auto first = users->myUserData;
    receive(Notice::SEAT_TAKEN, {ME, 0, 0});
    // The login makes a new user object for the same id. The seat still referred to the old one,
    // so it has to be emptied.
    signIn({.id = ME});
    EXPECT_NE(users->getUserById(ME), first);
    EXPECT_EQ(sitterAt(0, 0), 0);
}

TEST_F(LobbyNoticesTest, OnlyTheServersOwnChatLinesAreTextKeys) {
    const auto chat = bean<ChatModel>();
    // The listener writes into the same list as the watched events, so the comparison below also
    // shows that none of those came in between.
    chat->addEventListener(Event::CHANGE, {this, [this](const ChatLogEvent& event) {
                                               events.push_back(event.chatMessage.message);
                                           }});
    EXPECT_FALSE(chat->getGroupMessages(-2));

    receive(Notice::CHAT_LINE, {BORA, -2, "joined, <b>Ali"});
    // A line from sender -1 is split at its commas into a key and arguments: "joined" finds the
    // text "joined {0}", "Ali" fills it, and "dropped" has no placeholder to go to. Bora's line of
    // the same form stays as he wrote it.
    receive(Notice::CHAT_LINE, {-1, 7, "joined, Ali, dropped"});
    receive(Notice::CHAT_LINE, {-1, 7, "joined"});
    receive(Notice::CHAT_JOIN, {BORA, "Bora", -2});
    EXPECT_THAT(events, ElementsAre("joined, <b>Ali", "joined Ali", "joined {param: 0 not defined}"));
    EXPECT_THAT(*chat->getGroupMessages(-2), ElementsAre(FieldsAre(BORA, "joined, <b>Ali", -2)));
}

TEST_F(LobbyNoticesTest, RunningGamesTakeTheirPlayersInOrder) {
    std::vector<GameInfo> games;
    describe("game", "onGetGamesList", {this, [&](const GamesInfoEvent& event) { games = event.gamesList; }});
    // The first list holds pairs of game id and player count, the second all the player ids in a
    // row. Game 12 takes three of them; game 15 announces four, but only 4 and 5 are left, so its
    // count becomes 2.
    receive(Notice::GAMES_LIST, {list({12, 3, 15, 4}), list({1, 2, 3, 4, 5})});
    EXPECT_THAT(games, ElementsAre(FieldsAre("Game/12", 12, 3, ElementsAre(1, 2, 3)),
                                   FieldsAre("Game/15", 15, 2, ElementsAre(4, 5))));
}

TEST_F(LobbyNoticesTest, TheInboxGrowsNewestFirstAndKeepsLocalReadMarks) {
    receive(Notice::MESSAGE_COUNTS, {5, 2, 9});
    receive(Notice::MESSAGE_PAGE,
            {0, listOf({{1, BORA, ME, 0, 100.0, "old"}, {2, STRANGER, ME, 1, 300.0, "new"}})});
    // Index 1 is "old", as the newer message stands first. The next page brings message 1 again as
    // unread with another text, and neither may replace what is here.
    inbox.messages.at(1)->isReaded = true;
    receive(Notice::MESSAGE_PAGE,
            {7, listOf({{1, BORA, ME, 0, 100.0, "again"}, {3, BORA, ME, 0, 200.0, "middle"}})});
    receive(Notice::NEW_MESSAGE, {list({4, CEM, ME, 0, 400.0, "newest"})});

    ASSERT_THAT(textsOf(inbox), ElementsAre("newest", "new", "middle", "old"));
    EXPECT_TRUE(inbox.messages[3]->isReaded);
    EXPECT_EQ(inbox.messages[0]->sender, users->getUserById(CEM));
    EXPECT_FALSE(inbox.messages[1]->sender);
    // Two unread from the counts and one for the new message; the pages do not add to the number.
    EXPECT_EQ(inbox.unreadMessagesCount, 3);
    EXPECT_EQ(outbox.messagesCount, 9);
    EXPECT_THAT(takeEvents(), ElementsAre("unreadMessagesCountUpdate", "offlineMessagesCountUpdate",
                                          "offlineMessagesUpdate", "offlineMessagesUpdate",
                                          "unreadMessagesCountUpdate", "offlineMessagesCountUpdate"));

    // Only one of the two calls takes effect: the count went from 5 to 6 with the new message and
    // ends at 5, with a single event. This call passes a fresh object that merely shares the id,
    // the next one the stored message itself.
    inbox.removeMessage(MessageModel{.messageId = 4});
    inbox.removeMessage(*inbox.messages[1]);
    EXPECT_EQ(inbox.messagesCount, 5);
    EXPECT_THAT(takeEvents(), ElementsAre("offlineMessagesCountUpdate"));
}

TEST_F(LobbyNoticesTest, TheFoldersOutlastALoginOfTheSameUserOnly) {
    receive(Notice::NEW_MESSAGE, {list({4, CEM, ME, 0, 400.0, "private"})});
    receive(Notice::MESSAGE_PAGE, {1, list({8, ME, BORA, 0, 100.0, "sent"})});
    signIn({.id = ME});
    EXPECT_THAT(textsOf(inbox), ElementsAre("private"));

    signIn({.id = STRANGER});
    EXPECT_THAT(textsOf(inbox), IsEmpty());
    EXPECT_THAT(textsOf(outbox), IsEmpty());
    EXPECT_EQ(inbox.unreadMessagesCount, 0);
}

TEST_F(LobbyNoticesTest, APageOfTheOutboxKeepsEveryMessageJustSent) {
    // Neither message has been given an id, so both carry the same default, and their dates are
    // equal too. A merge that took equal ids for duplicates would lose one of them.
    for (const char* text : {"first", "second"})
        outbox.messages.push_back(
            std::make_shared<MessageModel>(MessageModel{.sendDate = 500, .message = text}));
    receive(Notice::MESSAGE_PAGE, {1, list({8, ME, BORA, 0, 100.0, "earlier"})});
    EXPECT_THAT(textsOf(outbox), ElementsAre("first", "second", "earlier"));
}

} // namespace

} // namespace zoltary
