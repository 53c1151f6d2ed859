#include "ClientRuns.h"

#include "BenchClient.h"
#include "Measures.h"
#include "client/support/Nodes.h"
#include "client/support/Scenes.h"
#include "core/external/io/ByteStream.h"
#include "core/fileSystem/VirtualDirectoryScaner.h"
#include "core/ioc/Context.h"
#include "gameui/gamefield/tokens/FloatingMoney.h"
#include "gameui/gamefield/tokens/PlayerView.h"
#include "platform/display/BitmapData.h"
#include "platform/events/Errors.h"
#include "platform/gpu/GpuSurface.h"
#include "platform/io/Files.h"
#include "platform/time/Clock.h"
#include "tenura/config/Texts.h"
#include "ui/gpuUi/DicesRenderer.h"
#include "ui/gpuUi/GpuController.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace zoltary::bench {
namespace {

/// The scan of the resource pack reads so many entries each tick of so many milliseconds.
constexpr int SCAN_ENTRIES_PER_TICK = 2;
constexpr double SCAN_TICK = 20;

/// The entries of the pack, directories included, as the scan meets them.
int packEntries() {
    const auto pack = readWholeFile(Application::instance().applicationFile("fs.fs"));
    if (!pack)
        throw Error("The resource pack cannot be read");
    ByteSource source(*pack);
    source.readText();
    int entries = 0;
    while (source.remaining() > 0) {
        const int32_t kind = source.readInt();
        for (int text = 0; text < 3; ++text)
            source.readText();
        const int32_t size = source.readInt();
        if (kind == 1)
            source.readBytes(static_cast<size_t>(size));
        ++entries;
    }
    return entries;
}

bool pressIfShown(BenchClient& client, const std::string& textKey) {
    try {
        client.tap(centreOf(findLabel(localized(textKey))));
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// What one frame cost, from its start to its picture on the screen, and what it showed.
struct Frame {
    double wall;
    double processor;
    bool dice;
    bool walk;
    bool money;
};

/// Times every frame that the window puts on the screen.
class FrameRecorder : public Object {
public:
    explicit FrameRecorder(BenchClient& client) : client_(client) {
        // Ahead of everything else that the frame runs.
        Clock::instance().addEventListener(Clock::ENTER_FRAME, {this, &FrameRecorder::begin}, 1'000'000);
        client_.onPresent = [this] { end(); };
    }
    ~FrameRecorder() override { client_.onPresent = nullptr; }

    /// Runs at the start of each frame, before the client's own work.
    std::function<void()> beforeFrame;
    std::vector<Frame> frames;
    /// Every frame that began, shown or not.
    std::vector<double> starts;
    double largestResident = 0;

private:
    void begin() {
        starts.push_back(monotonicNow());
        if (beforeFrame)
            beforeFrame();
        began_ = true;
        wall_ = monotonicNow();
        processor_ = processorTime();
    }

    void end() {
        if (!std::exchange(began_, false))
            return;
        Frame frame{.wall = monotonicNow() - wall_, .processor = processorTime() - processor_};
        frame.dice = DicesRenderer::isntance().showsDice();
        for (PlayerView* token : findAll<PlayerView>())
            frame.walk = frame.walk || token->isMoving();
        frame.money = !findAll<FloatingMoney>().empty();
        frames.push_back(frame);
        largestResident = std::max(largestResident, residentMegabytes());
    }

    BenchClient& client_;
    bool began_ = false;
    double wall_ = 0;
    double processor_ = 0;
};

void reportFrames(const std::string& name, const std::vector<Frame>& frames) {
    std::vector<double> wall;
    std::vector<double> processor;
    for (const Frame& frame : frames) {
        wall.push_back(frame.wall);
        processor.push_back(frame.processor);
    }
    report(name + ".count", static_cast<double>(frames.size()));
    report(name + ".wall.median", quantile(wall, 0.5));
    report(name + ".wall.p90", quantile(wall, 0.9));
    report(name + ".wall.max", quantile(wall, 1));
    report(name + ".cpu.median", quantile(processor, 0.5));
    report(name + ".cpu.p90", quantile(processor, 0.9));
    report(name + ".cpu.max", quantile(processor, 1));
}

void startGame(BenchClient& client, int seats) {
    sitAtATableOf(seats);
    client.runUntil([&] { return client.scene() == "gameScene"; });
}

/// Plays the local player's part from the server's side, so that the turns go round: he ends each turn at
/// once, pays what he is asked and turns down every offer.
class Autopilot : public Object {
public:
    explicit Autopilot(BenchClient& client) : client_(client) { timer_.start(); }

private:
    void step() {
        standin::Game* game = client_.server().gameOf(client_.me());
        if (!game || game->isOver() || !game->isPlaying(client_.me()))
            return;
        const auto me = client_.me();
        try {
            if (game->current().id == me && game->phase() == standin::Phase::Acting)
                game->endTurn(me);
            else if (game->current().id == me && game->phase() == standin::Phase::Racket)
                game->answerRacket(me, 0);
            else if (game->current().id == me && game->phase() == standin::Phase::Prison)
                game->payBail(me);
            else if (game->current().id != me && game->phase() == standin::Phase::Negotiating) {
                // Each does nothing unless he is the one asked.
                game->rejectExchange(me);
                game->rejectDraw(me);
            }
        } catch (const std::exception&) {
            // Not his to answer after all.
        }
    }

    BenchClient& client_;
    Timer timer_{Timer::Mode::Repeating, 300, {this, &Autopilot::step}};
};

/// Ends the game with the local player as its winner, and goes back to the lobby.
void winGame(BenchClient& client) {
    standin::Game& game = *client.server().gameOf(client.me());
    for (const standin::Player& player : std::vector(game.players())) {
        if (player.id != client.me() && game.isPlaying(player.id))
            game.defeat(player.id);
    }
    client.runUntil([&] { return pressIfShown(client, "alertOkButton"); }, 20'000);
    client.runUntil([&] { return client.scene() == "lobbyScene"; });
}

} // namespace

void runStart(double spawnedAt) {
    BenchClient client(BenchClient::Server::OnAThread);
    const double windowAt = monotonicNow();
    const int entries = packEntries();
    // The milestones of the start, looked for every few milliseconds.
    double preloaderAt = 0;
    double scanBegunAt = 0;
    double scannedAt = 0;
    Timer watch(Timer::Mode::Repeating, 2, {&client, [&] {
                                                if (preloaderAt == 0 && client.scene() == "preloaderScene")
                                                    preloaderAt = monotonicNow();
                                                const auto scanner =
                                                    beanById<IDirectoryScaner>("directoryScaner");
                                                const int scanned = scanner ? scanner->map.length() : 0;
                                                if (scanBegunAt == 0 && scanned > 0)
                                                    scanBegunAt = monotonicNow();
                                                if (scannedAt == 0 && scanned == entries)
                                                    scannedAt = monotonicNow();
                                            }});
    watch.start();
    double loginDrawnAt = 0;
    client.onPresent = [&] {
        if (loginDrawnAt == 0 && client.scene() == "autorisationScene" &&
            isShownSymbol("guestbutton_" + Texts::instance().currentLang()))
            loginDrawnAt = monotonicNow();
    };
    client.runUntil([&] { return loginDrawnAt > 0; });
    client.onPresent = nullptr;
    watch.stop();
    // The last tick finds that no entry is left.
    const double scan = std::ceil((entries + 1.0) / SCAN_ENTRIES_PER_TICK) * SCAN_TICK;
    report("launch.login", loginDrawnAt - spawnedAt);
    report("launch.entries", entries);
    report("launch.scan", scan);
    report("launch.window", windowAt - spawnedAt);
    report("launch.preloader", preloaderAt - spawnedAt);
    report("launch.scanBegun", scanBegunAt - spawnedAt);
    report("launch.scanned", scannedAt - spawnedAt);

    client.reachLobby();
    // The lobby builds itself in stages, and fetches its pictures.
    client.runFor(6'000);
    const double wallBefore = monotonicNow();
    const double processorBefore = processorTime();
    const double serverBefore = client.serverTime();
    client.runFor(10'000);
    const double span = monotonicNow() - wallBefore;
    const double server = client.serverTime() - serverBefore;
    report("idle.cpu", 100 * (processorTime() - processorBefore - server) / span);
    report("idle.server", 100 * server / span);

    // The smileys' button opens and closes its panel at once, with no word from the server.
    const Point button = centreOf(findSymbol("smiles_button_bg"));
    client.moveMouse(button);
    client.runFor(1'000);
    std::vector<double> latencies;
    for (int press = 0; press < 12; ++press) {
        const std::vector<uint8_t> before = client.window().snapshot()->encodePng();
        double pressedAt = 0;
        double changedAt = 0;
        client.onPresent = [&] {
            const double now = monotonicNow();
            if (changedAt == 0 && client.window().snapshot()->encodePng() != before)
                changedAt = now;
        };
        pressedAt = monotonicNow();
        client.click(button);
        try {
            client.runUntil([&] { return changedAt > 0; }, 3'000);
            latencies.push_back(changedAt - pressedAt);
        } catch (const Error&) {
            logError("A press changed nothing on the screen");
        }
        client.onPresent = nullptr;
        client.runFor(700);
    }
    report("press.count", static_cast<double>(latencies.size()));
    report("press.median", quantile(latencies, 0.5));
    report("press.max", quantile(latencies, 1));
}

void runGame() {
    BenchClient client;
    client.reachLobby();
    // Enough for every game that follows.
    client.server().editAccount(client.me(), [](standin::Account& account) {
        account.energy = 100;
        account.money = 10'000'000;
    });
    client.runFor(3'000);
    startGame(client, 5);
    const Autopilot autopilot(client);
    // The deal-in, and the tokens' entry.
    client.runFor(8'000);

    const auto recorder = make<FrameRecorder>(client);
    const double recordedFrom = monotonicNow();
    client.runFor(45'000);
    const double recordedFor = monotonicNow() - recordedFrom;
    std::vector<Frame> busiest;
    std::vector<Frame> moving;
    for (const Frame& frame : recorder->frames) {
        if (frame.walk && frame.dice && frame.money)
            busiest.push_back(frame);
        if (frame.walk && (frame.dice || frame.money))
            moving.push_back(frame);
    }
    std::vector<double> gaps;
    for (size_t i = 1; i < recorder->starts.size(); ++i)
        gaps.push_back(recorder->starts[i] - recorder->starts[i - 1]);
    reportFrames("busiest", busiest);
    reportFrames("moving", moving);
    reportFrames("game", recorder->frames);
    report("game.rate", 1000.0 * static_cast<double>(recorder->starts.size()) / recordedFor);
    report("game.gap.p99", quantile(gaps, 0.99));
    report("memory.game", recorder->largestResident);

    // A bare frame: the background alone, drawn anew over the whole screen each frame. The surface moves by
    // a pixel and back, which makes the output draw all of it again.
    Stage& stage = Stage::instance();
    for (int child = 0; child < stage.numChildren(); ++child)
        stage.childAt(child)->setVisible(false);
    GpuController::instance().hideChatBg();
    GpuController::instance().hideLogo();
    recorder->frames.clear();
    int parity = 0;
    recorder->beforeFrame = [&] {
        DicesRenderer::isntance().stop();
        GpuSurface::instance().setPosition({static_cast<double>(parity ^= 1), 0});
    };
    client.runFor(1'000);
    recorder->frames.clear();
    client.runFor(5'000);
    recorder->beforeFrame = nullptr;
    reportFrames("bare", recorder->frames);
    GpuSurface::instance().setPosition({0, 0});
    for (int child = 0; child < stage.numChildren(); ++child)
        stage.childAt(child)->setVisible(true);

    winGame(client);
    for (int games = 1; games < 20; ++games) {
        if (games == 2) {
            client.runFor(3'000);
            report("memory.after2", residentMegabytes());
        }
        startGame(client, 3);
        client.runFor(2'500);
        winGame(client);
    }
    client.runFor(3'000);
    report("memory.after20", residentMegabytes());
}

} // namespace zoltary::bench
