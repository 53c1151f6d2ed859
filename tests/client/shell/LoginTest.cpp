/*
 * Exercises the ways into the lobby, as a guest or through the social login page, and the way back
 * out. The Guest cases call the credentials code directly with prepared stored settings. The Login
 * cases run the client against a simulated back end and browser: taps and page navigations go in,
 * and the checks compare the accounts the server has signed in with the scene, texts and browser
 * state on the client.
 */
#include "client/support/ClientFixture.h"
#include "core/utils/FlashVars.h"
#include "gameui/autorisation/AwaitAutorisation.h"
#include "gameui/autorisation/GuestCredentials.h"
#include "gameui/webView/WebAddress.h"
#include "platform/io/Files.h"
#include "tenura/config/GameSettings.h"
#include "tenura/config/Texts.h"

namespace zoltary {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

class Login : public ClientFixture {
protected:
    // Each language has its own button symbol, such as guestbutton_kr_KR, so the name is built
    // from the current language at every tap.
    void tapButton(const std::string& kind) { tap(findSymbol(kind + "_" + Texts::instance().currentLang())); }

    // runUntil stops as soon as the scene id matches; settle then lets the work still pending
    // finish before a test looks at the screen.
    void awaitScene(const std::string& id) {
        runUntil([&] { return scene() == id; });
        settle();
    }

    /// What the player does on the sign-in page.
    void signInAs(const std::string& name) {
        backEnd.browser.load(std::string(LocalServer::WEB_URL) + "/sign_in?name=" + name);
    }

    void leaveLobby() {
        tap(findSymbol("buttonExit"));
        awaitScene("autorisationScene");
    }
};

using Guest = PlatformTest;

TEST_F(Guest, KeepsOnlyALoginThatThisClientCouldHaveMade) {
    // A kept login has the Turkish prefix and enough characters from A-Z and 0-8: 18 are refused,
    // while 19 are kept. The third entry has 20 allowed characters, so it would match the pattern
    // below, and is still refused.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"Guest 0123456789012345678901234", false},
        {"MİSAFİR 01234GUEST0123456780", false},
        {"MİSAFİR 012345678012345678", false},
        {"MİSAFİR 0123456780123456780", true},
    };
    for (const auto& [stored, isKept] : cases) {
        SCOPED_TRACE(stored);
        GameSettings::instance().updateField(&SharedDataModel::guestLogin, stored);
        GameSettings::instance().updateField(&SharedDataModel::guestPassword, "old");
        const GuestCredentials guest = GuestCredentials::obtain();
        if (isKept) {
            EXPECT_EQ(guest.login, stored);
            EXPECT_EQ(guest.password, "old");
        } else {
            EXPECT_THAT(guest.login, MatchesRegex("MİSAFİR [A-Z0-8]{20}"));
            EXPECT_THAT(guest.password, MatchesRegex("[A-Z0-8]{30}"));
        }
        // A second call has to return the same password, which shows that a new pair was stored
        // and not just generated for one call.
        EXPECT_EQ(GuestCredentials::obtain().password, guest.password);
    }
}

// The file is read straight after obtain(), before any server is involved. A missing file becomes
// empty text, so it fails the match instead of throwing.
TEST_F(Guest, IsStoredBeforeItsFirstLogin) {
    const std::string file = dataFolder.path() + "/zoltary.json";
    const GuestCredentials guest = GuestCredentials::obtain();
    EXPECT_THAT(toText(readWholeFile(file).value_or(Bytes())), HasSubstr(guest.login));
}

TEST_F(Login, GuestWaitsForTheLobbyAndComesBackToTheSameAccount) {
    reachLogin();
    screenshot("login");
    tapButton("guestbutton");
    clock.advance(1000);
    screenshot("login-waiting");
    EXPECT_TRUE(showsText(localized("loadingScreenText")));
    EXPECT_TRUE(FlashVars::isGuest);
    awaitScene("lobbyScene");
    const auto account = me();

    // Switched while still in the lobby, so the login scene that follows has to offer its button
    // in the new language.
    Texts::instance().switchLanguage("kr_KR");
    leaveLobby();
    EXPECT_FALSE(isShown<AwaitAutorisation>());
    EXPECT_EQ(backEnd.browser.loaded.size(), 1u) << "One silent check, and no logout for a guest";

    tap(findSymbol("guestbutton_kr_KR"));
    awaitScene("lobbyScene");
    EXPECT_EQ(me(), account);
}

TEST_F(Login, GuestGetsInWithTheWebServerDown) {
    backEnd.isWebServerUp = false;
    reachLobby();
    EXPECT_EQ(server.signedIn().size(), 1u);
}

TEST_F(Login, PlayerWhoIsStillLoggedInNeedsNoPress) {
    // The browser session exists before the launch, so the check at startup finds it and the lobby
    // comes without a tap.
    signInAs("Deniz");
    launch();
    awaitScene("lobbyScene");
    EXPECT_EQ(server.account(me()).name, "Deniz");
    EXPECT_FALSE(FlashVars::isGuest);
}

TEST_F(Login, AfterTheLogoutACancelledLoginSignsNobodyIn) {
    reachLogin();
    tapButton("fbbutton");
    signInAs("Deniz");
    awaitScene("lobbyScene");
    EXPECT_EQ(server.account(me()).name, "Deniz");
    leaveLobby();

    // The second round catches anything the first cancelled attempt leaves behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapButton("fbbutton");
        backEnd.browser.navigate(gamePage("answer_cancelAuth.html"));
        // This answer has a user id but no token, so it must not sign anyone in; the browser stays
        // up until CANCEL is tapped.
        backEnd.browser.navigate(gamePage("answer_auth.html?userID=1"));
        settle();
        EXPECT_TRUE(backEnd.browser.shown);
        EXPECT_THAT(shownTexts(), testing::ElementsAre("CANCEL"));
        tapLabel("CANCEL");
        settle();
        EXPECT_FALSE(backEnd.browser.shown);
    }
    EXPECT_THAT(server.signedIn(), IsEmpty());
}

TEST_F(Login, SocialLoginAsksForATokenAndReadsItFromTheFragment) {
    Settings::instance().facebookAppId = "42";
    reachLogin();
    tapButton("fbbutton");
    // Parameters that belong to next are joined by %26; a plain & would end next and turn them
    // into parameters of the outer address.
    EXPECT_THAT(
        backEnd.browser.loaded.back(),
        StartsWith("http://standin.test/login.php?skip_api_login=1&api_key=42&signed_next=1"
                   "&next=http://standin.test/v2.2/dialog/oauth?redirect_uri="
                   "http%3A%2F%2Fstandin.test%2Fgame01%2Fpages%2Fanswer_auth.html"
                   "%26response_type%3Dtoken%26client_id%3D42%26ret%3Dlogin"
                   "&cancel_uri=http%3A%2F%2Fstandin.test%2Fgame01%2Fpages%2Fanswer_cancelAuth.html%3F"));

    const auto login = server.credentials().signIn("Deniz");
    // The query is empty here and the values follow the #, so the login has to be read from the
    // fragment.
    backEnd.browser.navigate(
        gamePage("answer_auth.html?#accessToken=" + login.token + "&userID=" + login.userId));
    settle();
    EXPECT_EQ(server.account(me()).name, "Deniz");
}

} // namespace
} // namespace zoltary
