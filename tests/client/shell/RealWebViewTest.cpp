/*
 * Signs in and out through a real web view and real sockets, served by a host that runs inside the
 * test process. Since nothing answers unless the host is polled, each wait goes through
 * serveUntil, which alternates between serving and testing its condition.
 */
#include "client/support/ClientFixture.h"
#include "gameui/webView/CheckLogin.h"
#include "gameui/webView/StageWebViewController.h"
#include "standin/hosts/Host.h"
#include "tenura/config/Texts.h"
#include "ui/scenes/AbstractSceneView.h"

namespace zoltary {
namespace {

/// The device's own browser and sockets, against the stand-in on loopback ports.
class RealWebView : public ClientFixture {
protected:
    // The host member is built before this body runs, so its ports are known here. The settings
    // must point at them before a test launches the client.
    RealWebView() : ClientFixture({.needsWindow = true}) {
        Browser::setInstance(nullptr);
        Network::setInstance(nullptr);
        Settings& settings = Settings::instance();
        settings.serverHost = "127.0.0.1";
        settings.serverPort = host.gamePort();
        settings.webServerBaseUrl = settings.facebookHost = host.webUrl();
    }

    static standin::Millis now() { return static_cast<standin::Millis>(Clock::instance().wallTime()); }

    /// The client's clock stands still meanwhile, so no flow can end by its time limit.
    bool serveUntil(const std::function<bool()>& condition) {
        return waitUntil(
            [&] {
                host.poll(now());
                return condition();
            },
            90'000);
    }

    // A silent check hides the scene while it runs, so a visible scene marks its end, whatever the
    // result.
    bool isSilentCheckOver() const { return isShown<AbstractSceneView>(); }

    bool checksAsLoggedIn() {
        const auto check = StageWebViewController::intance().getWebView<CheckLogin>();
        check->execute();
        EXPECT_TRUE(serveUntil([&] { return isSilentCheckOver(); }));
        return check->isLogin;
    }

    standin::Host host{{.rules = {.ambience = false, .dailyBonus = false}}, now()};
};

TEST_F(RealWebView, SignsInAndOut) {
    reachLogin();
    ASSERT_TRUE(serveUntil([&] { return isSilentCheckOver(); }));

    tap(findSymbol("fbbutton_" + Texts::instance().currentLang()));
    ASSERT_TRUE(serveUntil([] { return showsText("CANCEL"); }));
    Browser::instance().load(host.webUrl() + "/sign_in?name=Deniz");
    ASSERT_TRUE(serveUntil([&] { return !host.server().signedIn().empty(); }));
    EXPECT_EQ(host.server().account(host.server().signedIn().front()).name, "Deniz");
    EXPECT_TRUE(checksAsLoggedIn());

    // Reaching the lobby needs client time to pass, which serveUntil does not provide, so the
    // condition itself moves the clock by 100 ms per round.
    ASSERT_TRUE(serveUntil([&] {
        clock.advance(100);
        return scene() == "lobbyScene";
    }));
    tap(findSymbol("buttonExit"));
    ASSERT_TRUE(serveUntil([&] { return scene() == "autorisationScene"; }));
    // The exit has to end the browser's session too, or a new check would still find the player
    // logged in.
    EXPECT_FALSE(checksAsLoggedIn());
}

} // namespace
} // namespace zoltary
