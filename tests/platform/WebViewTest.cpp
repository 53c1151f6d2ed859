/*
 * Checks the web view at two levels: against a fake browser, where the test decides when pages
 * arrive or fail, and with the real engine loading pages from a local server. In both cases the
 * fixture's listeners collect the reported locations and count the failures, which the tests then
 * compare or wait for.
 */
#include "platform/web/WebView.h"

#include "LocalWebServer.h"
#include "platform/web/WebViewHost.h"
#include "support/FakeBrowser.h"
#include "support/PlatformTest.h"

#include <QOpenGLWidget>
#include <gmock/gmock.h>

#include <csignal>

namespace zoltary {
namespace {

using testing::ElementsAre;

// The display is a parameter because the fake browser needs no screen, while the derived fixture
// asks for one.
class WebViewTest : public PlatformTest {
protected:
    explicit WebViewTest(Display display = Display::Offscreen) : PlatformTest(display) {
        view.addEventListener(
            LocationChangeEvent::LOCATION_CHANGE,
            {this, [this](const LocationChangeEvent& event) { locations.push_back(event.location); }});
        view.addEventListener(ErrorEvent::ERROR, {this, [this] { ++failures; }});
    }

    WebView view;
    std::vector<std::string> locations;
    int failures = 0;
};

TEST_F(WebViewTest, NoticesComeLaterAndEndWithTheirLoad) {
    FakeBrowser browser;
    view.loadUrl("http://web/first");
    browser.navigate("http://web/first");
    view.loadUrl("http://web/second");
    browser.navigate("http://web/second");
    EXPECT_TRUE(locations.empty());
    // Notices are held back until the clock runs. By then the second load has replaced the first,
    // so the first one's location is dropped.
    clock.advance(0);
    view.stop();
    // The load has been stopped by now, so its failure must not be reported.
    browser.fail();
    clock.advance(0);
    EXPECT_THAT(locations, ElementsAre("http://web/second"));
    EXPECT_EQ(failures, 0);
}

class EmbeddedWebViewTest : public WebViewTest {
protected:
    EmbeddedWebViewTest() : WebViewTest(Display::Screen) {}

    LocalWebServer server;
};

TEST_F(EmbeddedWebViewTest, FollowsALoginWithNoWindowAndKeepsItsCookie) {
    // Max-Age makes the cookie a persistent one. A session cookie would not have to reach the
    // disk, where the end of this test looks for it.
    server.serve("/check", "200 OK\r\nSet-Cookie: member=7; Max-Age=3600",
                 "<script>location='/next'</script>");
    server.serve("/next", "302 Found\r\nLocation: /answer?#accessToken=a%20b&userID=7");
    server.serve("/answer", "200 OK", "done");
    view.loadUrl(server.url("/check"));
    // The query mark, the fragment and the escaped space have to arrive exactly as the redirect
    // gave them.
    const std::string answer = server.url("/answer?#accessToken=a%20b&userID=7");
    ASSERT_TRUE(waitUntil([&] { return !locations.empty() && locations.back() == answer; }))
        << testing::PrintToString(locations);
    EXPECT_EQ(failures, 0);

    // Both loads must end in an error: a local file, although it exists, and a port that the
    // test's server is not using.
    for (const std::string& url :
         {"file://" + dataFolder.write("page.html", "local"), std::string("http://127.0.0.1:2/")}) {
        failures = 0;
        view.loadUrl(url);
        EXPECT_TRUE(waitUntil([&] { return failures > 0; })) << url;
    }

    // The engine must have left the signal to the application.
    std::raise(SIGTERM);
    // The signal was raised before the loop starts, so it has to be remembered for run() to return
    // 0 instead of waiting.
    EXPECT_EQ(application.run(), 0);
    // The engine writes its cookies with a delay, so the file is polled.
    EXPECT_TRUE(waitUntil([&] { return dataFolder.read("web/Cookies").find("member") != std::string::npos; },
                          10'000));
}

TEST_F(EmbeddedWebViewTest, IsShownInItsHostWhileAttached) {
    server.serve("/red", "200 OK", "<body style='background:#f00'>");
    server.serve("/blue", "200 OK", "<body style='background:#00f'>");
    QOpenGLWidget host;
    host.resize(400, 300);
    host.show();
    setWebViewHost(&host, QTransform::fromScale(2, 2));
    // Doubled by the transform, this covers x 100 to 300 and y 0 to 200 of the host. So (200, 100)
    // is its middle and (90, 100) lies just outside.
    view.setViewPort({50, 0, 100, 100});
    view.loadUrl(server.url("/red"));
    EXPECT_EQ(host.childAt(200, 100), nullptr);

    view.attach();
    ASSERT_NE(host.childAt(200, 100), nullptr);
    EXPECT_EQ(host.childAt(90, 100), nullptr);
    const auto shows = [&](QColor colour) {
        return waitUntil(
            [&] { return host.childAt(200, 100)->grab().toImage().pixelColor(100, 100) == colour; });
    };
    EXPECT_TRUE(shows(Qt::red));
    view.loadUrl(server.url("/blue"));
    EXPECT_TRUE(shows(Qt::blue));
    view.detach();
    EXPECT_EQ(host.childAt(200, 100), nullptr);
}

} // namespace
} // namespace zoltary
