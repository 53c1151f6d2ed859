/*
 * Drives the lobby chat from both ends and checks what is stored apart from what is shown. Lines
 * get in by three ways: typed into the entry, said by a computer player through the test server,
 * or added straight to the chat model. Results are read from the model's lobby group or from the
 * paragraphs of the text flow on the screen. The fixture enters the lobby in its constructor, so
 * each test starts with the chat in view.
 */
#include "client/support/ClientFixture.h"
#include "core/ioc/Context.h"
#include "gameui/chat/ChatInput.h"
#include "gameui/lobbyscene/chatLayer/ChatViewComponent.h"
#include "platform/text/RichTextView.h"
#include "tenura/config/Texts.h"
#include "tenura/lobby/ChatModel.h"
#include "tenura/user/TypingColors.h"
#include "tenura/user/UserDataManager.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/textengine/SmilesMap.h"
#include "ui/textengine/SmilesViewControll.h"
#include "ui/textengine/TLFContainer.h"

namespace zoltary {

namespace {

using namespace testing;

struct LobbyChat : ClientFixture {
    LobbyChat() { reachLobby(); }

    static ChatInput& input() { return findShown<ChatInput>(); }
    static const std::vector<RichParagraph>& log() { return findShown<TLFContainer>().flow().paragraphs(); }

    // The model may give a null pointer for the group; that counts as no lines, so callers can
    // compare with IsEmpty() either way.
    static std::vector<std::string> modelLines() {
        std::vector<std::string> texts;
        if (const auto* lines = bean<ChatModel>()->getGroupMessages(ChatGroups::LOBBY_GROUP))
            std::ranges::transform(*lines, std::back_inserter(texts), &ChatMessage::message);
        return texts;
    }

    // Taps the entry first, because typed characters go to whatever has the focus.
    void write(const std::string& text) {
        tap(input());
        type(text);
    }

    /// Gives the smile's code.
    std::string pickSmile(int index) {
        // The index serves twice, as the position among the children of the smile list and as the
        // key into SmilesMap, so both must keep the same order.
        tap(findSymbol("smiles_button_bg"));
        screenshot("lobby-smiles");
        tap(*findShown<SmilesViewControll>().childAt(index));
        return SmilesMap::instance().getIdendByIndex(index);
    }

    // The speaker is a position in the server's list of computer players, not a user id. The line
    // has reached the client when this returns.
    void hear(const std::string& text, int speaker = 0) {
        server.say(server.computers().at(speaker), ChatGroups::LOBBY_GROUP, text);
        settle();
    }
};

TEST_F(LobbyChat, ALineWithASmileGoesOutAndOthersComeIn) {
    // Enter on the empty entry must send nothing; the model check below expects exactly one line.
    pressEnter();
    write("Hi all");
    // From the end of "Hi all" the caret goes back from 6 to 3, in front of "all". The smile and
    // the typed space go in there, which gives "Hi ", the code and " all".
    for (int step = 0; step < 3; ++step)
        stage.keyDown(KeyEvent::LEFT);
    const std::string smile = pickSmile(0);
    EXPECT_FALSE(isShown<SmilesViewControll>());
    type(" ");
    pressEnter();
    EXPECT_THAT(modelLines(), ElementsAre("Hi " + smile + " all"));
    EXPECT_EQ(input().text(), "");

    server.editAccount(server.computers()[1], [](auto& account) { account.typingColor = 5; });
    server.makeVip(server.computers()[1]);
    hear("<b>Welcome</b> " + smile);
    hear("Anybody for the big table?", 1);
    write("One moment");
    tapLabel(localized("sendButtonLabel"));
    settle();
    screenshot("lobby");
    // The own line with the smile, the two heard lines and the own last line make four, so index 1
    // is the welcome and index 3 the line sent by the button.
    ASSERT_THAT(log(), SizeIs(4));
    // Markup in a message stays plain text, while the smile's code is no longer part of the text.
    EXPECT_THAT(log()[1].text(), HasSubstr(": <b>Welcome</b> "));
    EXPECT_THAT(log()[1].text(), Not(HasSubstr(smile)));
    EXPECT_THAT(log()[3].text(), EndsWith(": One moment"));
}

TEST_F(LobbyChat, ASmileIsAppendedOnceTheEntryWasLeft) {
    write("Hi");
    // HOME puts the caret before "Hi" and the tap on the background takes the focus. The smile
    // must then go to the end, not to the old caret, and give the focus back.
    stage.keyDown(KeyEvent::HOME);
    tap(findSymbol("chat_background"));
    const std::string smile = pickSmile(11);
    EXPECT_EQ(input().text(), "Hi" + smile);
    EXPECT_TRUE(input().textField->hasFocus());
}

TEST_F(LobbyChat, EnterSendsOnlyOnTheShownSceneAndNotFromAnotherEntry) {
    write("Draft");
    const auto other = stage.addChild(make<TextInput>());
    tap(*other);
    pressEnter();
    other->removeFromParent();
    EXPECT_THAT(modelLines(), IsEmpty());

    tap(findSymbol("buttonExit"));
    pressEnter();
    EXPECT_THAT(modelLines(), IsEmpty());

    // The unsent draft outlives the exit, and Enter sends it without a tap on the entry.
    reachLobby();
    pressEnter();
    EXPECT_THAT(modelLines(), ElementsAre("Draft"));
}

TEST_F(LobbyChat, OnlyKnownSendersOfTheLobbyShowAndOnlyAVipInColour) {
    const auto sender = bean<UserDataManager>()->getOrAddUser(9001);
    sender->userName = "Ada Lovelace";
    sender->typingColor = 3;
    const auto model = bean<ChatModel>();
    model->addMessage({.from = 9001, .message = "plain"});
    sender->vipActive = true;
    model->addMessage({.from = 9001, .message = "blue"});
    model->addMessage({.from = 9001, .message = "in a game", .group = 17});
    model->addMessage({.from = 9002, .message = "from a stranger"});
    model->addMessage({.message = "Notice"});

    // Five messages go in and three show. The one for group 17 and the one from 9002, who was
    // never added to the user data, are left out; the one without a sender shows without a name.
    ASSERT_THAT(shownTexts(findShown<TLFContainer>()), ElementsAre("Ada L: plain", "Ada L: blue", "Notice"));
    // The colour was set before both lines, but VIP status only between them, so it counts at the
    // time a line is added.
    EXPECT_EQ(log()[0].spans.back().format.color, std::nullopt);
    EXPECT_EQ(log()[1].spans.back().format.color, TypingColors::colors[3]);
}

TEST_F(LobbyChat, KeepsFiftyLinesAndFollowsThemOnlyAtItsEnd) {
    for (int line = 1; line <= 60; ++line)
        bean<ChatModel>()->addMessage({.message = std::to_string(line)});
    findShown<ChatViewComponent>().showBackLog();
    settle();
    // Of 60 lines the first ten are dropped, which leaves 11 to 60.
    ASSERT_THAT(log(), SizeIs(50));
    EXPECT_EQ(log().front().text(), "11");

    const auto& window = findShown<ScrollContainer>();
    // Height of the content below the window's lower edge: 0 at the end of the log, more when
    // older lines are in view.
    const auto hiddenBelow = [&] { return window.content()->bottom() - window.height(); };
    hear("Followed");
    EXPECT_NEAR(hiddenBelow(), 0, 0.01);

    const Point middle = centreOf(findSymbol("chat_background"));
    drag(middle, middle + Point{0, 60});
    // Time passes before measuring so that the position is a settled one.
    clock.advance(10'000);
    const double before = hiddenBelow();
    EXPECT_GT(before, 50);
    hear("Not followed");
    // A log that followed the new line would be back at 0 here.
    EXPECT_NEAR(hiddenBelow(), before, 1);
    screenshot("lobby-chat-scrolled");
}

} // namespace

} // namespace zoltary
