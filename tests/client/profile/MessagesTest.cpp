/*
 * Checks the messages page of the profile window: fetching and turning pages, reading, answering,
 * writing, deleting, and the ages shown beside a message. The tests compare three places: the rows
 * on the screen, the client's inbox and outbox models, and the requests and mail on the server's
 * side. Requests are taken out as they are read, so each check sees only those made since the one
 * before. A new account already has one message in its inbox, and the letter counts build on that.
 */
#include "client/profile/ProfileFixture.h"
#include "gameui/lobbyscene/messages/MessageButtonView.h"
#include "gameui/lobbyscene/messages/MessageDateTextFormatter.h"
#include "gameui/lobbyscene/messages/MessageGroupView.h"
#include "gameui/lobbyscene/messages/MessageView.h"
#include "gameui/lobbyscene/sendMessageBox/SendMessageBox.h"
#include "platform/device/Device.h"
#include "tenura/lobby/OfflineMessagesModel.h"
#include "tenura/services/LoginService.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/text/TextInput.h"
#include "ui/user/LetterIcon.h"

namespace zoltary {
namespace {

using namespace testing;
using standin::Mail;

struct Messages : ProfileFixture {
    /// Tops the inbox up to that total and opens it with no record loaded, as after a later login.
    void reachInboxOf(int total) {
        reachLobby();
        // Numbering begins at 2 because the first message is there already. With a total of 21 the
        // newest is "Letter 21".
        for (int number = 2; number <= total; ++number) {
            server.sendLetter(computer(number % 7), me(), "Letter " + std::to_string(number));
            // Keeps the letters' sending times apart.
            clock.advance(50);
        }
        settle();
        // Only the records go; the counts stay, so the window knows how many messages there are
        // and has to fetch them.
        inbox.messages.clear();
        // Throws away the requests made so far, so that the test sees only those from opening the
        // window.
        pageRequests();
        press(findShown<LetterIcon>());
    }

    // The three numbers are folder, first record and how many: (0, 15, 6) asks the inbox for six
    // records from position 15.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> pageRequests() {
        return backEnd.takeRequests<int32_t, int32_t, int32_t>(Packet::MessagesRequest);
    }
    auto operations() { return backEnd.takeRequests<int32_t, int32_t>(Packet::MessageOperation); }
    static std::vector<MessageButtonView*> rows() { return findAll<MessageButtonView>(); }
    // Folder 0 is the inbox and 1 the outbox.
    void openFolder(size_t folder) { press(*findAll<MessageGroupView>().at(folder)); }
    void write(const std::string& text) {
        tap(findShown<TextInput>(profile()));
        type(text);
    }

    // These refer to the client's own model, so a test can change what the window will show.
    MessagesGroupModel& inbox = OfflineMessagesModel::isntance().inbox;
    MessagesGroupModel& outbox = OfflineMessagesModel::isntance().outbox;
};

TEST_F(Messages, PagesAreFetchedAsTheyAreTurnedAndTheLastOneGoesWithItsLastMessage) {
    reachInboxOf(21);
    // A page has ten rows, but fifteen records are fetched, half a page ahead.
    EXPECT_THAT(pageRequests(), ElementsAre(FieldsAre(0, 0, 15)));
    ASSERT_THAT(rows(), SizeIs(10));
    EXPECT_TRUE(showsText("Letter 21", *rows()[0]));
    press(*rows()[1]);
    pressInProfile("closeButtonLabel");
    screenshot("messages-inbox");

    press(*rows()[0]);
    pressInProfile("nextButtonLabel");
    EXPECT_FALSE(isShown<MessageView>());
    // The second page needs records 10 to 19 and only 15 are loaded, so the remaining six of the
    // 21 are asked for. The open message closes as the page turns.
    EXPECT_THAT(pageRequests(), ElementsAre(FieldsAre(0, 15, 6)));
    EXPECT_TRUE(showsText("Letter 11", *rows().at(0)));
    pressInProfile("nextButtonLabel");
    // One press more than there are pages: the third holds the single last letter, and going on
    // from it must change nothing.
    pressInProfile("nextButtonLabel");
    ASSERT_THAT(rows(), SizeIs(1));

    press(*rows()[0]);
    pressInProfile("deleteButtonLabel");
    EXPECT_THAT(server.mail().folder(me(), Mail::INBOX), SizeIs(20));
    EXPECT_TRUE(showsText(localized("inboxMessagesLabel") + "(20)"));
    // Twenty letters fill just two pages, so the emptied third one goes and the second is shown,
    // from "Letter 11" down.
    EXPECT_TRUE(showsText("Letter 11", *rows().at(0)));
    pressInProfile("prevButtonLabel");
    EXPECT_TRUE(showsText("Letter 21", *rows().at(0)));
    // All records were loaded by then, so neither deleting nor turning back asks the server.
    EXPECT_THAT(pageRequests(), IsEmpty());
}

TEST_F(Messages, AMessageIsMarkedReadOnceAndAnswered) {
    reachInboxOf(1);
    const int32_t id = inbox.messages.at(0)->messageId;
    // Makes the message 120 days old, so that the row has to show an old date.
    inbox.messages[0]->sendDate -= 120 * MessageDateTextFormatter::DAY;
    openFolder(0);
    screenshot("messages-old");
    press(*rows().at(0));
    pressInProfile("closeButtonLabel");
    press(*rows().at(0));
    // It was opened twice but reported as read once.
    EXPECT_THAT(operations(), ElementsAre(FieldsAre(id, 1)));
    EXPECT_EQ(inbox.unreadMessagesCount, 0);
    EXPECT_FALSE(isShown<LetterIcon>());

    pressInProfile("replyButtonLabel");
    pressInProfile("sendButtonLabel");
    // Sending an empty answer must leave the outbox as it was.
    EXPECT_EQ(outbox.messagesCount, 0);
    write("Thanks, <b>friend</b>!");
    pressEnter();
    type("See you there.");
    screenshot("messages-reply");
    pressInProfile("sendButtonLabel");
    // The entry closes only with an answer that was really sent.
    EXPECT_FALSE(isShown<TextInput>(profile()));
    // Enter becomes a carriage return in the sent text, and the markup travels as plain
    // characters.
    EXPECT_EQ(server.mail().folder(computer(0), Mail::INBOX).at(0).text,
              "Thanks, <b>friend</b>!\rSee you there.");

    openFolder(1);
    // The row shows the first line alone.
    EXPECT_THAT(shownTexts(*rows().at(0)), Contains("Thanks, <b>friend</b>!"));
}

TEST_F(Messages, WrittenMessagesShowInTheOutboxAtOnceAndDeletingSuchACopySendsNothing) {
    reachLobby();
    openFriend(1);
    pressInProfile("profileWindowSendMessageButton");
    pressInProfile("sendButtonLabel");
    screenshot("messages-compose-empty");
    // Forty times 35 characters, long enough to need the scroll bar that the short text must not
    // bring up.
    std::string story;
    for (int i = 0; i < 40; ++i)
        story += "A long story of streets and rents. ";
    for (const std::string& text : {std::string("Rematch?"), story}) {
        tap(findShown<ScrollContainer>(findShown<SendMessageBox>()));
        type(text);
        settle();
        EXPECT_EQ(isShown<ScrollBar>(findShown<SendMessageBox>()), text == story);
        screenshot("messages-compose");
        pressInProfile("sendButtonLabel");
    }
    // Just two requests, so pressing the button on the empty box sent none.
    EXPECT_THAT((backEnd.takeRequests<int32_t, std::string>(Packet::SendMessage)),
                ElementsAre(FieldsAre(computer(1), "Rematch?"), FieldsAre(computer(1), story)));

    tap(*findAll<BgSpriteButton>(profile()).front());
    press(*findAll<NamedAvatar>(profile()).at(2));
    EXPECT_FALSE(isShown<SendMessageBox>()) << "it went with the window";
    closeProfile();

    pressInProfile("profileWindoPage4");
    openFolder(1);
    ASSERT_THAT(rows(), SizeIs(2));
    // The newest message stands first, and a long text is cut after 40 characters.
    EXPECT_THAT(shownTexts(*rows()[0]), Contains(story.substr(0, 40) + "..."));
    press(*rows()[0]);
    // In the outbox the name is that of the receiver, and there is nobody to answer.
    EXPECT_THAT(shownTexts(findShown<MessageView>()), AllOf(Contains(user(computer(1)).getShortName()),
                                                            Not(Contains(localized("replyButtonLabel")))));
    screenshot("messages-outbox");
    pressInProfile("deleteButtonLabel");
    // The copy disappears from the list without a word to the server.
    EXPECT_THAT(operations(), IsEmpty());
    EXPECT_THAT(rows(), SizeIs(1));
}

TEST_F(Messages, APageThatTheServerLeavesShortIsAskedForOnceByEachWindow) {
    reachInboxOf(3);
    pageRequests();
    // Claims eight messages where the server holds three, so a request for the others can never be
    // filled.
    server.send(me(), standin::Frame(Packet::MessageCounts, 8, 3, 0));
    settle();
    openFolder(0);
    clock.advance(2000);
    // Three are loaded, hence five from position 3. The short answer must not set off request
    // after request, even after two seconds; one for each window is the limit.
    EXPECT_THAT(pageRequests(), AllOf(Each(FieldsAre(0, 3, 5)), SizeIs(AnyOf(1, 2))));
    EXPECT_THAT(rows(), SizeIs(3));
}

TEST_F(Messages, AStrangersMessageHasNoNameAndNoReply) {
    reachInboxOf(1);
    // Opens a known sender's message first, so that his name, picture and reply button would be
    // noticed if they stayed behind.
    press(*rows().at(0));
    standin::Frame letter(Packet::NewMessage);
    // One record of six fields, from a sender id that the client has no user for.
    server.send(me(), letter.list(1, 6).add(77, 99'999, me(), 0, Clock::instance().wallTime(), "Who am I?"));
    settle();
    openFolder(0);
    press(*rows().at(0));
    // Four characters are enough to find the name in the row.
    const std::string known = user(computer(0)).getShortName();
    EXPECT_FALSE(showsText(known.substr(0, 4), *rows()[0]));
    EXPECT_THAT(shownTexts(findShown<MessageView>()),
                AllOf(Contains("Who am I?"), Not(Contains(AnyOf(known, localized("replyButtonLabel"))))));
    EXPECT_FALSE(isShown<PlayerAvatarView>(findShown<MessageView>()));
}

TEST_F(Messages, TheNextAccountDoesNotSeeThem) {
    reachInboxOf(3);
    press(*rows().at(0));
    press(findSymbol("buttonExit"));
    const standin::SocialLogin other = server.credentials().signIn("Somebody Else");
    // Signs in with a second account in the same running client, where the models still exist from
    // the first.
    bean<LoginService>()->login(other.userId, other.token, true);
    runUntil([&] { return scene() == "lobbyScene"; });
    settle();

    openOwnProfile();
    pressInProfile("profileWindoPage4");
    EXPECT_FALSE(showsText("Letter", profile()));
    // The one row is the new account's own first message.
    EXPECT_THAT(rows(), SizeIs(1));
}

TEST_F(Messages, AgesAreGivenInWholeMinutesHoursOrDays) {
    using Format = MessageDateTextFormatter;
    // Takes an age and passes on the moment that long ago; a negative age is a moment in the
    // future.
    const auto textAt = [](double age) { return Format::dateToString(Clock::instance().wallTime() - age); };
    // A time five seconds ahead counts as zero minutes, not as a negative number.
    EXPECT_EQ(textAt(-5000), "0 dakika önce");
    EXPECT_EQ(textAt(Format::HOUR - 1000), "59 dakika önce");
    // From a full hour on, the time of day comes first and the age follows in brackets.
    EXPECT_EQ(textAt(Format::HOUR),
              Device::instance().timeOfDay(Clock::instance().wallTime() - Format::HOUR) + "\n(1 saat önce)");
    // One minute short of a day is still 23 hours, since parts of a unit are dropped.
    EXPECT_THAT(textAt(Format::DAY - Format::MINUTE), EndsWith("\n(23 saat önce)"));
    EXPECT_THAT(textAt(Format::DAY), EndsWith("\n(1 gün önce)"));
}

} // namespace
} // namespace zoltary
