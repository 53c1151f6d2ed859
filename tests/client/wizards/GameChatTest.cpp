/*
 * Plays the in-game chat through presses, typed text and messages sent on the server side, then
 * reads the panel back as a player would see it. The helpers look the shown panel up afresh on
 * each call, so they work only while it is on screen. Tests that go on after leaveGame() therefore
 * take a reference to the view or its input beforehand.
 */
#include "client/wizards/WizardFixture.h"
#include "core/ioc/Context.h"
#include "gameui/chat/ChatInput.h"
#include "gameui/gamefield/chat/ChatTabs.h"
#include "gameui/gamefield/chat/GameChatView.h"
#include "tenura/core/GameActionsLog.h"
#include "tenura/lobby/ChatModel.h"
#include "ui/Toolkit.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/textengine/SmilesViewControll.h"

namespace zoltary {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct GameChat : WizardFixture {
    static GameChatView& panel() { return findShown<GameChatView>(); }
    static SpriteButton& chatTab() { return *panel().tabs->gameChatTab; }
    static SpriteButton& logTab() { return *panel().tabs->gameInfoTab; }
    static std::vector<std::string> lines() { return shownTexts(*panel().scrollContainer); }

    // The content's lower edge has to meet the page's height to within one unit, which leaves room
    // for fractional scroll positions.
    static bool isAtBottom() {
        const ScrollContainer& page = *panel().scrollContainer;
        return std::abs(page.content()->bottom() - page.height()) < 1;
    }

    void say(int count) {
        for (int line = 1; line <= count; ++line)
            server.say(rival(), game().id(), "line " + std::to_string(line));
        settle();
    }

    std::string from(standin::UserId player, const std::string& text) const {
        return gameData().getPlayer(player)->getShortName() + ": " + text;
    }
};

TEST_F(GameChat, UnreadLinesAreCountedAndBlinkUntilTheChatIsOpened) {
    startGame();
    bean<ChatModel>()->addMessage({.message = "in the lobby"});
    EXPECT_EQ(chatTab().label(), localized("gameChatTabChat"));
    // The lobby message left the label plain, and 55 unread lines give " +9", not " +55".
    say(55);
    EXPECT_EQ(chatTab().label(), localized("gameChatTabChat") + " +9");
    EXPECT_FALSE(showsText("line 55"));

    // Waiting for the filters to appear fixes the phase of the blink: they last through 14 more
    // frames and are gone on the 15th.
    runUntil([] { return !chatTab().filters().empty(); }, 1000);
    screenshot("chat-unread");
    clock.advanceFrames(14);
    EXPECT_THAT(chatTab().filters(), Not(IsEmpty()));
    clock.advanceFrames(1);
    EXPECT_THAT(chatTab().filters(), IsEmpty());
    clock.advanceFrames(15);

    press(chatTab());
    EXPECT_EQ(chatTab().label(), localized("gameChatTabChat"));
    EXPECT_THAT(chatTab().filters(), IsEmpty());
    ASSERT_EQ(lines().size(), 50u);
    EXPECT_EQ(lines().back(), from(rival(), "line 55"));
    EXPECT_TRUE(isAtBottom());
}

TEST_F(GameChat, EachPageTakesItsOwnLinesAndFollowsThemOnlyAtTheBottom) {
    startGame();
    press(chatTab());
    say(20);
    EXPECT_TRUE(isAtBottom());
    GameActionsLog::instance().log("<b>logged</b>");
    EXPECT_THAT(lines(), Not(Contains("<b>logged</b>")));

    // Dragging the page down by 80 moves it off its end. Neither a new line nor a press on the tab
    // already open may then pull it back.
    const Point middle = centreOf(*panel().scrollContainer);
    drag(middle, middle + Point{0, 80});
    say(1);
    press(chatTab());
    EXPECT_FALSE(isAtBottom());

    press(logTab());
    EXPECT_EQ(lines().back(), "<b>logged</b>");
    EXPECT_FALSE(showsText("line 1"));

    press(chatTab());
    // The smiles are opened before leaving to show that leaving closes them, empties the page and
    // goes back to the log.
    GameChatView& view = panel();
    press(*view.smilesButton);
    leaveGame();
    EXPECT_EQ(view.tabs->currentPage(), ChatTabs::Page::Log);
    EXPECT_THAT(shownTexts(*view.scrollContainer), IsEmpty());
    EXPECT_FALSE(isShown<SmilesViewControll>(view));
}

TEST_F(GameChat, SendsByButtonOrEnterButNeverWhileItIsOffScreen) {
    startGame();
    ChatInput& input = *panel().textInput;
    press(chatTab());
    // Later counts are relative to this one, so lines already in the chat do not matter. Sending
    // an empty input adds none.
    const size_t atFirst = lines().size();
    press(*panel().sendButton);
    EXPECT_EQ(lines().size(), atFirst);

    tap(input);
    type("Good luck");
    tap(*panel().sendButton);
    EXPECT_EQ(lines().back(), from(me(), "Good luck"));
    EXPECT_EQ(input.text(), "");

    tap(input);
    type("Have fun ");
    press(*panel().smilesButton);
    screenshot("chat-smiles");
    press(*findShown<SmilesViewControll>().childAt(0));
    EXPECT_FALSE(isShown<SmilesViewControll>());
    EXPECT_EQ(input.text(), "Have fun " + SmilesMap::instance().getIdendByIndex(0));
    // Enter has to send even when no control has the focus. The two lines beyond atFirst are "Good
    // luck" and this one.
    stage.setFocus(nullptr);
    pressEnter();
    EXPECT_EQ(input.text(), "");
    EXPECT_EQ(lines().size(), atFirst + 2);
    say(1);
    screenshot("chat");

    tap(input);
    type("unfinished");
    leaveGame();
    pressEnter();
    EXPECT_EQ(input.text(), "unfinished");
}

} // namespace
} // namespace zoltary
