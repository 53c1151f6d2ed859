/*
 * Opens the client's dialogs over the login screen or in the lobby, and checks their answers,
 * texts, sizes and behaviour when they are replaced, closed or left open across a change of scene.
 * Tests of Dialogs put a window into the current scene with open(), or a question with ask(),
 * whose answers gather in one list in the order given. That list shows both what was answered and
 * what must not have run. Tests of LobbyDialogs need a signed-in player and reach the lobby
 * themselves.
 */
#include "client/support/ClientFixture.h"
#include "core/ioc/Context.h"
#include "gameui/dialogs/Alert.h"
#include "gameui/dialogs/BgProgress.h"
#include "gameui/dialogs/ColorPicker.h"
#include "gameui/dialogs/GameHelpWindow.h"
#include "gameui/dialogs/GameInfoWindow.h"
#include "gameui/dialogs/WaitingPopUp.h"
#include "gameui/errorService/ErrorPopUp.h"
#include "tenura/core/GameData.h"
#include "tenura/user/TypingColors.h"
#include "ui/Toolkit.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/scenes/AbstractSceneView.h"

namespace zoltary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Over the login screen, which is the quickest to reach.
class Dialogs : public ClientFixture {
protected:
    Dialogs() { reachLogin(); }

    UIComponent& view() { return findShown<AbstractSceneView>(); }

    template <class Window>
    Window& open(std::shared_ptr<Window> shown) {
        // A window fresh from make() has no other owner once this call ends, so the returned
        // reference relies on the view to keep it.
        centreIn(view().addComponent(shown), view().area());
        return *shown;
    }

    void ask(UIComponent& holder, const std::string& name) {
        // The actions run long after ask() has returned, so they hold a copy of the name. Both
        // write to the same list, which tells a yes from a no.
        Alert::show(
            holder, localized("buyBonusHint"), [this, name] { answers.push_back(name + " yes"); },
            [this, name] { answers.push_back(name + " no"); });
    }

    std::vector<std::string> answers;
};

using LobbyDialogs = ClientFixture;

TEST_F(Dialogs, EachButtonAnswersOnceAndNothingBeneathIsTouched) {
    for (const char* button : {"okButton", "noButton", "close_button_bg"}) {
        ask(view(), button);
        screenshot("alert");
        // The guest button lies beneath the question. Had the tap gone through, a guest would be
        // signed in at the end.
        tap(findSymbol("guestbutton_" + Texts::instance().currentLang()));
        tap(findSymbol(button));
        EXPECT_FALSE(isShown<Alert>());
        // Closing once more after the answer must not add a second one.
        Alert::instance().close();
    }
    EXPECT_THAT(answers, ElementsAre("okButton yes", "noButton no", "close_button_bg no"));
    EXPECT_THAT(server.signedIn(), IsEmpty());
}

TEST_F(Dialogs, QuestionThatIsReplacedOrTakenAwayRunsNoAction) {
    const auto other = make<UIComponent>();
    // There is one Alert for the whole client, so the next question takes it away from this holder
    // and drops the first pair of actions.
    ask(*other, "replaced");
    ask(view(), "answered");
    EXPECT_THAT(other->subComponentsList(), IsEmpty());
    // Closing a question that is still open counts as a no.
    Alert::instance().close();

    ask(view(), "taken away");
    // Once the view has let go of the question, closing it runs nothing, so the list gains no
    // entry.
    view().removeComponent(&Alert::instance());
    Alert::instance().close();
    EXPECT_THAT(answers, ElementsAre("answered no"));
}

TEST_F(Dialogs, AnswerMayAskTheNextQuestion) {
    // The second question is asked from within the first one's yes, so finishing the first must
    // not close or clear the new one.
    Alert::show(view(), "<b>Sure?</b>", [this] { ask(view(), "second"); });
    EXPECT_TRUE(showsText("<b>Sure?</b>"));
    tap(findSymbol("okButton"));
    tap(findSymbol("okButton"));
    EXPECT_THAT(answers, ElementsAre("second yes"));
}

TEST_F(Dialogs, RulesFollowTheLanguageAndScrollToTheirEnd) {
    GameHelpWindow& rules = open(GameHelpWindow::instance());
    std::set<std::string> headings;
    for (const std::string locale : {"tr_TR", "fr_FR", "de_DE", "es_ES", "jp_JP", "kr_KR", "en_EN"}) {
        Texts::instance().switchLanguage(locale);
        settle();
        screenshot("rules-" + locale);
        headings.insert(shownTexts(rules).at(0));
    }
    // A set drops duplicates, so seven entries mean that no two languages share a heading.
    EXPECT_EQ(headings.size(), 7u);

    const ScrollContainer& page = findShown<ScrollContainer>(rules);
    // Ten swipes of 500 each go past the end of the text, where the page must stop with the bottom
    // of its content at its own lower edge.
    for (int swipe = 0; swipe < 10; ++swipe)
        drag(rules.localToGlobal({300, 600}), rules.localToGlobal({300, 100}));
    screenshot("rules-end");
    EXPECT_NEAR(page.content()->bottom(), page.height(), 1);

    tap(findSymbol("close_button_bg"));
    EXPECT_FALSE(isShown<GameHelpWindow>());
}

TEST_F(Dialogs, GameInfoShowsThePotInTheLanguageInUse) {
    GameData game;
    game.gameId = 31;
    game.stake = 500;
    game.size = 4;
    GameInfoWindow& info = open(make<GameInfoWindow>());
    info.show(game);
    screenshot("game-info");
    // The language changes after show(), so the open window has to rewrite itself. The pot is the
    // stake times the seats: 500 * 4 = 2000.
    Texts::instance().switchLanguage("de_DE");
    EXPECT_THAT(shownTexts(info),
                ElementsAre(localized("gameInfoText", 31), localized("gameInfoStakeText", 2000, "ML")));
}

TEST_F(Dialogs, WaitingDotsGoOnThroughASecondShowing) {
    WaitingPopUp& box = open(make<WaitingPopUp>());
    // show() is called again in every round, and the dots still move on by one each 180 ms,
    // starting over after three. A restart in show() would repeat the first text.
    for (const char* dots : {"", ".", "..", "...", ""}) {
        box.show();
        clock.advance(180);
        EXPECT_THAT(shownTexts(box), ElementsAre(localized("waitingPopUp") + dots));
    }
    screenshot("waiting");
}

TEST_F(Dialogs, LevelBarFillsItsShareOfTheInnerWidth) {
    const auto bar =
        make<BgProgress>(Style::of({"background=@res/tenura/ui/lobby/header/level_progress_background.png",
                                    "progress=@res/tenura/ui/lobby/header/level_progress.png"}));
    const DisplayNode& fill = *bar->children().back();
    EXPECT_EQ(fill.width(), 0);
    bar->setProgress(0.5);
    // A border of 1 stays free on each side: a bar 102 wide has 100 inside, and half of that is
    // 50.
    EXPECT_EQ(fill.bounds(), (Rect{1, 1, (bar->width() - 2) / 2, bar->height() - 2}));
}

TEST_F(LobbyDialogs, OnlyAVipChoosesAChatColour) {
    reachLobby();
    ColorPicker& picker = findShown<ColorPicker>();
    const Point square = picker.localToGlobal({25, 20});
    // The swatches stand above the square, 45 apart, so the third is at y = 20 - 135 = -115.
    // Counted from 0, it is colour 2.
    const Point thirdSwatch = picker.localToGlobal({25, 20 - 3 * 45});
    tap(square);
    // The measured height equals the plain height while the swatches are folded away, so the tap
    // opened nothing.
    EXPECT_EQ(picker.measureHeight(), picker.height());

    server.makeVip(me());
    settle();
    tap(square);
    screenshot("colour-picker");
    tap(thirdSwatch);
    settle();
    EXPECT_EQ(server.account(me()).typingColor, 2);
    EXPECT_EQ(picker.currentColor(), TypingColors::colors[2]);
    EXPECT_EQ(picker.measureHeight(), picker.height());
}

TEST_F(LobbyDialogs, ServerErrorsStackAboveEverySceneUntilClosed) {
    reachLobby();
    server.send(me(), standin::Frame(standin::Packet::Refusal, 20, 1));
    server.send(me(), standin::Frame(standin::Packet::Refusal, 5, -12));
    settle();
    screenshot("server-error");
    broadcast("global", DataBusEvent("sceneChange", "autorisationScene"));

    // The newest error lies on top, so the second one sent is read and closed first. Both have
    // outlived the change of scene.
    for (const char* text : {"EXCHANGE_FIELD_WATNER_NOT_OWNER -12", "NO ERROR CODE"}) {
        ErrorPopUp& top = findShown<ErrorPopUp>();
        EXPECT_THAT(shownTexts(top), ElementsAre(text));
        tap(findSymbol("close_button_bg", top));
    }
    EXPECT_FALSE(isShown<ErrorPopUp>());
}

} // namespace
} // namespace zoltary
