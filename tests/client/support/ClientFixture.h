#pragma once

#include "client/support/LocalServer.h"
#include "client/support/Nodes.h"
#include "support/FakeAudio.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace zoltary {

class Window;

struct ClientOptions {
    /// Absent for the desktop platform.
    std::optional<ScreenSize> screen = ScreenSize{1280, 720};
    std::string language = "en_EN";
    standin::Options server{.ambience = false, .dailyBonus = false};
    /// For a test that reads pixels of the GPU picture. It then needs a display.
    bool needsWindow = false;
};

/// The real client against the stand-in server, in one process and on the manual clock. An uncaught error, a
/// missing text and any complaint of the server fail the test.
///
/// With ZOLTARY_SCREENSHOTS naming a folder, screenshot() saves pictures there; ZOLTARY_SCREEN ("1024x768")
/// and ZOLTARY_LANGUAGE ("de_DE") then show the same test on another screen or in another language.
class ClientFixture : public PlatformTest {
protected:
    explicit ClientFixture(const ClientOptions& options = {});
    ~ClientFixture() override;

    /// Starts the client and returns at once.
    void launch();
    /// Each goes on from where the one before it ends.
    void reachLogin();
    void reachLobby();

    /// The bean id of the scene that is shown; empty before the first.
    std::string scene() const;
    /// The signed-in user's id on the server.
    standin::UserId me() const { return server.signedIn().at(0); }

    /// Lets time pass until the condition holds. Throws when it does not within that many milliseconds.
    void runUntil(const std::function<bool()>& condition, double limit = 60'000);
    /// Long enough for a request to be answered and for the answer to be laid out.
    void settle() { clock.advance(400); }

    /// A finger comes down and is lifted; whatever lies on top at that place gets it.
    void tap(Point onScreen);
    void tap(const DisplayNode& node) { tap(centreOf(node)); }
    void tapLabel(const std::string& text, DisplayNode& root = Stage::instance()) {
        tap(findLabel(text, root));
    }
    void drag(Point from, Point to);
    /// Into the entry that has the focus.
    void type(const std::string& text) { stage.typeText(text); }
    void pressEnter();

    void screenshot(const std::string& name);

    const std::unique_ptr<Window> window;
    Stage& stage = Stage::instance();
    FakeAudio audio;
    LocalServer backEnd;
    standin::Server& server = backEnd.server;

private:
    bool isLaunched_ = false;
    std::vector<std::string> missingResources_;
};

} // namespace zoltary
