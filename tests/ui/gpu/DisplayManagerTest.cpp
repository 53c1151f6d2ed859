/*
 * Checks how the display manager switches scenes, places their square view and spreads frames over
 * them. Logging scenes record the calls they get, and their views count updates, so a test can
 * compare the order of calls and the number of frames. The three scenes are put into the context
 * by id, and the manager is then asked for them by that id or by reference.
 */
#include "platform/events/Errors.h"
#include "ui/gpu/FrameLoopTest.h"
#include "ui/scenes/AbstractScene.h"

namespace zoltary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct CountingView : AbstractSceneView {
    void update(const WorldStep&) override {
        ++updates;
        // The hook is optional, and calling an empty `std::function` would throw.
        if (onUpdate)
            onUpdate();
    }

    int updates = 0;
    std::function<void()> onUpdate;
};

struct LoggingScene : AbstractScene {
    LoggingScene(std::string id, double rate, std::vector<std::string>& log)
        : id(std::move(id)), rate(rate), log(log) {}

    // The view exists from construction but is handed over only here, so a test can set its hook
    // before the scene is first shown.
    void initialize() override {
        log.push_back("initialize " + id);
        sceneView = view;
    }
    void activate() override { log.push_back("activate " + id); }
    void deactivete() override { log.push_back("deactivate " + id); }
    double frameRate() const override { return rate; }
    bool isFinal() const override { return id == "error"; }

    std::string id;
    double rate;
    std::vector<std::string>& log;
    std::shared_ptr<CountingView> view = make<CountingView>();
};

class DisplayManagerTest : public FrameLoopTest {
protected:
    LoggingScene& addScene(const std::string& id, double rate) {
        // The local pointer ends with this method, so the returned reference relies on the context
        // holding the scene.
        const auto scene = make<LoggingScene>(id, rate, log);
        addToContext(scene, id);
        return *scene;
    }

    // Declared ahead of the scenes, which take a reference to it while they are being built.
    std::vector<std::string> log;
    LoggingScene& lobby = addScene("lobby", 8);
    LoggingScene& game = addScene("game", 18);
    LoggingScene& error = addScene("error", 5);
};

TEST_F(DisplayManagerTest, SwitchesScenesWithTheirFrameRatesUntilAFinalOne) {
    // The repeated "lobby" must leave no entry, and the return to it later activates the scene
    // without initializing it again.
    for (const char* id : {"lobby", "lobby", "game", "lobby"})
        manager->setScene(id);
    EXPECT_THAT(log, ElementsAre("initialize lobby", "activate lobby", "deactivate lobby", "initialize game",
                                 "activate game", "deactivate game", "activate lobby"));
    // The lobby's rate of 8 replaces the fixture's 20: a frame lasts 125 ms, so the eighth falls
    // at 1000.
    clock.advance(1001);
    EXPECT_EQ(lobby.view->updates, 8);
    EXPECT_FALSE(game.view->stage());

    manager->setScene(error);
    // The error scene is final, so this request is remembered but not carried out.
    manager->setScene("game");
    EXPECT_EQ(manager->currentScene(), &error);
    EXPECT_EQ(manager->requestedScene(), "game");
}

TEST_F(DisplayManagerTest, AnUnknownSceneIsNamedAndTheShownOneStays) {
    manager->setScene("lobby");
    EXPECT_THAT([&] { manager->setScene("casino"); }, testing::ThrowsMessage<Error>(HasSubstr("casino")));
    EXPECT_TRUE(lobby.view->stage());
}

TEST_F(DisplayManagerTest, CentresTheSquareOnTheScreenAndOnTheFullScreen) {
    // The square's top lies at 0, so the y of its far corner equals its side. On 1280 by 720 the
    // side is 720 and the left edge (1280 - 720) / 2 = 280; on 1920 by 1080 they are 1080 and 420.
    const auto expectSquare = [&](double left, double side) {
        EXPECT_NEAR(lobby.view->localToGlobal({}).x, left, 1e-6);
        EXPECT_NEAR(lobby.view->localToGlobal({760, 760}).y, side, 1e-6);
    };
    manager->setScene("lobby");
    expectSquare(280, 720);
    Stage::instance().notifyFullScreen(true, {1920, 1080});
    expectSquare(420, 1080);
    // The size passed is still that of the full screen, yet the square must return to the window's
    // measures.
    Stage::instance().notifyFullScreen(false, {1920, 1080});
    expectSquare(280, 720);
}

TEST_F(DisplayManagerTest, ASceneAskedForDuringAFrameIsFirstUpdatedInTheNext) {
    // The request comes in the middle of the lobby's own update. That frame must not reach the
    // game; the next one goes to the game alone.
    lobby.view->onUpdate = [&] { manager->setScene("game"); };
    manager->setScene("lobby");
    clock.advanceFrames(1);
    EXPECT_EQ(game.view->updates, 0);
    clock.advanceFrames(1);
    EXPECT_EQ(game.view->updates, 1);
    EXPECT_EQ(lobby.view->updates, 1);
}

TEST_F(DisplayManagerTest, OnlyTheClockMovesWhileThereIsNoContext) {
    manager->setScene("lobby");
    clock.advanceFrames(1);
    // The refusing driver is installed before the loss, so that no new context can be had in the
    // frames that follow.
    surface.setDriverStart([] { throw Error("refused"); });
    surface.loseContext();
    const double time = manager->worldTimeController->worldStep.time;
    clock.advanceFrames(2);
    EXPECT_EQ(lobby.view->updates, 1);
    // Two frames at the lobby's rate of 8 make 250 ms of world time, while the view's count stays
    // at 1.
    EXPECT_NEAR(manager->worldTimeController->worldStep.time - time, 250, 1);
}

} // namespace
} // namespace zoltary
