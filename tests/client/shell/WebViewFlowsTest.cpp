/*
 * Tests the flows that run in the shared web view, and the address parser, without the rest of the
 * client. Each flow loads a page, watches the addresses the browser reports and ends with a
 * COMPLETE event, which the fixture counts. The tests feed it addresses, load errors or elapsed
 * time, then check that it ended once, gave the screen back and left the right login values.
 * FlashVars and the controller are shared state outside the fixture.
 */
#include "core/utils/FlashVars.h"
#include "gameui/webView/CheckLogin.h"
#include "gameui/webView/InviteFriends.h"
#include "gameui/webView/LogOut.h"
#include "gameui/webView/Pay.h"
#include "gameui/webView/SocialLogin.h"
#include "gameui/webView/StageWebViewController.h"
#include "gameui/webView/WebAddress.h"
#include "platform/display/Stage.h"
#include "support/FakeBrowser.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace zoltary {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using testing::StartsWith;

class WebViewFlows : public PlatformTest {
protected:
    WebViewFlows() {
        Settings& settings = Settings::instance();
        settings.webServerBaseUrl = "http://game";
        settings.facebookHost = "http://social";
        settings.facebookMobileHost = "http://m.social";
        settings.facebookCanvasHost = "http://apps.social";
        settings.facebookAppId = "42";
        // The view port expected for the invitation dialog is computed from this size.
        Stage::instance().resize({1280, 800});
        StageWebViewController::intance().initialize(make<WebView>(), Stage::instance());
        StageWebViewController::intance().addWebViews<InviteFriends, CheckLogin, LogOut, Pay>();
    }

    // Tests call this repeatedly for one flow and still expect a single count per ending, so
    // registering the same listener again must not add a second count.
    template <class Flow>
    Flow& flow() {
        Flow& found = *StageWebViewController::intance().getWebView<Flow>();
        found.addEventListener(Event::COMPLETE, {this, &WebViewFlows::countEnd});
        return found;
    }

    void countEnd() { ++ends; }

    void navigate(const std::string& location) {
        browser.navigate(location);
        // Advancing by zero runs what is already due without bringing a time limit closer.
        clock.advance(0);
    }

    FakeBrowser browser;
    // Takes the place of the game's content, which the flows hide and show again.
    std::shared_ptr<Sprite> screen = Stage::instance().addChild(make<Sprite>());
    int ends = 0;
};

TEST(WebAddress, KeepsOnlyWellFormedPairsOfTheFirstQueryUndecoded) {
    // The query ends at the second question mark, so z is lost. The empty piece, lone without a
    // value and y with two equals signs are dropped, while empty= stays with an empty value. The
    // pairs come out sorted by key, and %20 is not decoded.
    const WebAddress parsed("http://a/b?x=1%20&&lone&y=2=3&empty=?z=4");
    EXPECT_EQ(parsed.address, "http://a/b");
    EXPECT_THAT(parsed.query, ElementsAre(Pair("empty", ""), Pair("x", "1%20")));
}

TEST_F(WebViewFlows, SilentCheckReplacesTheLaunchValuesWithTheLogin) {
    // A launch value that must be gone after the login, as the exact key list below verifies.
    FlashVars::vars["version"] = std::string("7");
    flow<CheckLogin>().execute();
    EXPECT_THAT(browser.loaded,
                ElementsAre(StartsWith("http://game/game01/pages/check_login.html?randomSeed=0.")));

    // Page name and keys fit, but the host is wrong, so the flow must go on waiting with the
    // screen hidden.
    navigate("http://elsewhere/game01/pages/answer_checkLogin.html?accessToken=x&userID=1");
    EXPECT_FALSE(screen->visible());

    navigate(gamePage("answer_checkLogin.html?isLogin=true&accessToken=secret&userID=77"));
    EXPECT_TRUE(flow<CheckLogin>().isLogin);
    EXPECT_THAT(FlashVars::vars,
                ElementsAre(Key("facebookLogin"), Key("fb_user_id"), Key("mobile"), Key("token")));
    EXPECT_EQ(SocialLogin::current().value().userId, "77");
    EXPECT_EQ(SocialLogin::current().value().token, "secret");
    EXPECT_TRUE(screen->visible());

    // The time limit of a flow that has already been answered must not end it a second time.
    clock.advance(SilentWebView::TIME_LIMIT);
    EXPECT_EQ(ends, 1);
}

TEST_F(WebViewFlows, SilentCheckGivesTheScreenBackHoweverItFails) {
    const std::string answer = gamePage("answer_checkLogin.html");
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"not logged in", [&] { navigate(answer + "?isLogin=false&accessToken=a&userID=1"); }},
        {"a key is missing", [&] { navigate(answer + "?isLogin=true&userID=1"); }},
        {"load error", [&] { browser.fail(); }},
        {"no answer", [&] { clock.advance(SilentWebView::TIME_LIMIT); }},
    };
    for (const auto& [name, happen] : failures) {
        SCOPED_TRACE(name);
        ends = 0;
        flow<CheckLogin>().execute();
        happen();
        // browser.fail() does not move the clock as navigate() does, so the work it leaves due is
        // run here.
        clock.advance(0);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(screen->visible());

        // This comes after the flow has ended and must no longer produce a login.
        navigate(answer + "?accessToken=late&userID=1");
        EXPECT_FALSE(flow<CheckLogin>().isLogin);
        EXPECT_FALSE(SocialLogin::current());
    }
}

TEST_F(WebViewFlows, LogoutForgetsTheLoginWithOrWithoutAnAnswer) {
    const std::function<void()> endings[] = {[&] { navigate(gamePage("answer_logout.html")); },
                                             [&] { clock.advance(SilentWebView::TIME_LIMIT); }};
    for (const auto& end : endings) {
        ends = 0;
        SocialLogin{"77", "secret"}.remember();
        flow<LogOut>().execute();
        // The browser first reports the address of the logout page itself. That is not the answer,
        // so the flow stays hidden and unfinished.
        navigate(browser.loaded.back());
        EXPECT_FALSE(screen->visible());
        EXPECT_TRUE(browser.viewPort.isEmpty());

        end();
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(screen->visible());
        EXPECT_TRUE(FlashVars::vars.empty());
    }
}

TEST_F(WebViewFlows, InvitationIsEncodedAndLastsWhileTheDialogShows) {
    flow<InviteFriends>().show("Gel & oyna ş!");
    // Encoding deepens with nesting: the address in next is encoded once, and the redirect address
    // inside it twice, so its colon arrives as %253A. In the message the ampersand becomes %26,
    // which keeps it from starting a new parameter.
    EXPECT_THAT(
        browser.loaded.back(),
        StartsWith("http://social/dialog/apprequests?app_id=42&e2e=%7B%7D&display=popup&frictionless=false"
                   "&message=Gel%20%26%20oyna%20%C5%9F!&signed_next=1"
                   "&next=http%3A%2F%2Fsocial%2Fv2.2%2Fdialog%2Foauth%3Fredirect_uri%3D"
                   "http%253A%252F%252Fgame%252Fgame01%252Findex_test.html"
                   "%26response_type%3Dtoken%26client_id%3D42%26ret%3Dlogin"
                   "&cancel_uri=http%3A%2F%2Fgame%2Fgame01%2Findex_test.html%3Ferror%3Daccess_denied"
                   "%26error_code%3D200%26error_description%3DPermissions%2Berror"
                   "%26error_reason%3Duser_denied%23_%3D_&randomSeed=0."));
    EXPECT_FALSE(browser.shown);

    navigate("http://m.social/v2.2/dialog/app_requests?a=1");
    EXPECT_TRUE(browser.shown);
    // On the 1280 by 800 stage the dialog is 760 wide and centred, (1280 - 760) / 2 = 260, and its
    // height of 760 leaves 40 free at the bottom.
    EXPECT_EQ(browser.viewPort, (Rect{260, 0, 760, 760}));

    // The page that both next and cancel_uri lead back to ends the flow.
    navigate("http://game/game01/index_test.html");
    EXPECT_FALSE(browser.shown);
    EXPECT_EQ(ends, 1);
}

TEST_F(WebViewFlows, DialogThatDoesNotLoadLetsThePlayerGo) {
    flow<InviteFriends>().show("Come");
    // The dialog's own address arrives before the load fails, so the failure has to undo a dialog
    // already under way and bring the screen back.
    navigate(browser.loaded.back());
    browser.fail();
    clock.advance(0);
    EXPECT_FALSE(browser.shown);
    EXPECT_TRUE(screen->visible());
}

TEST_F(WebViewFlows, PaymentPageShowsUntilItsAnswer) {
    flow<Pay>().show("gold10");
    EXPECT_THAT(browser.loaded.back(),
                StartsWith("http://apps.social/zoltary/?paymentDialog=1&product=gold10&"));
    // A payment may pass through pages of other hosts; these keep the browser open, and the flow
    // ends at the answer page.
    navigate("http://bank/confirm");
    EXPECT_TRUE(browser.shown);
    navigate(gamePage("answer_pay.html?ok=1"));
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace zoltary
