#include "process/Session.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <set>
#include <tuple>

namespace zoltary::process {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// A place on the 1280 by 720 screen, where the 760-unit square is 720 pixels high.
struct Spot {
    int x, y;
};

// Where a control is pressed, and a point of its face whose colour shows that it is there.
struct Control {
    Spot press;
    Spot face;
};

constexpr Control GUEST_BUTTON{{790, 663}, {880, 650}};
constexpr Spot SOCIAL_BUTTON{490, 663};
constexpr Control FIRST_SEAT{{336, 270}, {322, 258}};
constexpr Control PASS_BUTTON{{1208, 431}, {1160, 410}};
constexpr Control END_TURN_BUTTON{{1137, 663}, {1060, 650}};
constexpr Spot GAME_SETTINGS_BUTTON{1067, 41};
constexpr Spot SETTINGS_CLOSE_BUTTON_FACE{911, 196};
constexpr Spot MUSIC_BUTTON{640, 447};

bool isGreen(Colour colour) {
    return colour.green > colour.red + 40 && colour.green > colour.blue + 40;
}

bool isRed(Colour colour) {
    return colour.red > 170 && colour.green < 110 && colour.blue < 100;
}

bool isCream(Colour colour) {
    return colour.red > 230 && colour.green > 220 && colour.blue > 190;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Player : Session {
    void click(Spot spot) const { screen_.click(spot.x, spot.y); }
    Colour colourAt(Spot spot) const { return screen_.pixel(spot.x, spot.y); }

    /// Signs in as a guest by pressing the button, and gives the user's id as the server has it.
    std::string signIn() {
        awaitLoginButtons();
        const size_t before = server_->lines().size();
        click(GUEST_BUTTON.press);
        return awaitLogin(before);
    }

    void awaitLoginButtons() {
        waitForScene("autorisationScene");
        // The silent check of the social login hides the screen until it ends.
        waitUntil("the login buttons", [&] { return isGreen(colourAt(GUEST_BUTTON.face)); });
    }

    /// The id of the user who signs in after the given count of the server's lines.
    std::string awaitLogin(size_t after) {
        waitUntil("the login", [&] { return serverSaid("signed in user ", after); });
        const auto line =
            std::find_if(server_->lines().begin() + after, server_->lines().end(),
                         [](const std::string& line) { return line.starts_with("signed in user "); });
        return line->substr(line->rfind(' ') + 1);
    }
};

TEST_F(Player, signsInTakesASeatAndPlaysATurnByPointer) {
    startClient();
    const std::string me = signIn();

    waitForScene("lobbyScene");
    waitUntil("a free seat", [&] { return isCream(colourAt(FIRST_SEAT.face)); });
    click(FIRST_SEAT.press);
    waitUntil("the seat", [&] { return serverSaid("user " + me + " sat at table 0"); });
    waitUntil("the game", [&] { return serverSaid("game "); });
    waitForScene("gameScene");

    // A turn may also bring a choice that this test does not make; the server then ends it at the deadline,
    // and the test goes on to the next.
    auto lastPress = std::chrono::steady_clock::now() - 1h;
    const auto press = [&](Spot spot) {
        if (std::chrono::steady_clock::now() - lastPress < 1500ms)
            return;
        click(spot);
        lastPress = std::chrono::steady_clock::now();
    };
    waitUntil(
        "a turn that the player ends",
        [&] {
            if (serverSaid("user " + me + " ended his turn"))
                return true;
            if (!serverSaid("user " + me + " rolled"))
                return false;
            if (isGreen(colourAt(END_TURN_BUTTON.face)))
                press(END_TURN_BUTTON.press);
            else if (isCream(colourAt(PASS_BUTTON.face)))
                press(PASS_BUTTON.press);
            return false;
        },
        240s);

    // The music button closes the window, and its choice waits half a second to be written: closing the
    // client's window at once must not lose it.
    const auto settingsShown = [&] { return isRed(colourAt(SETTINGS_CLOSE_BUTTON_FACE)); };
    // Pressed again while a turn's animation keeps the screen from taking it.
    lastPress = std::chrono::steady_clock::now() - 1h;
    waitUntil("the settings window", [&] {
        if (settingsShown())
            return true;
        press(GAME_SETTINGS_BUTTON);
        return false;
    });
    click(MUSIC_BUTTON);
    waitUntil("the settings window to close", [&] { return !settingsShown(); });
    waitUntil("the client's window to close", [&] { return screen_.closeWindowOf(client_->pid()); });
    EXPECT_EQ(stopClient(0), 0);
    EXPECT_THAT(readFile(folder_ / "data" / "zoltary.json"), HasSubstr("\"isMusicOn\":false"));
}

bool isPageButton(Colour colour) {
    // The green of the buttons on the server's test pages.
    return std::abs(colour.red - 0x00) < 12 && std::abs(colour.green - 0x94) < 12 &&
           std::abs(colour.blue - 0x4C) < 12;
}

TEST_F(Player, signsInSociallyInTheWebViewAndAfterARestartWithoutAPress) {
    startClient();
    awaitLoginButtons();
    const size_t before = server_->lines().size();
    click(SOCIAL_BUTTON);

    // The sign-in page fills a square in the middle of the screen; its button lies on the middle line.
    constexpr int MIDDLE = Screen::WIDTH / 2;
    int buttonTop = -1;
    waitUntil("the sign-in page", [&] {
        const Picture column = screen_.grab(MIDDLE, 0, 1, Screen::HEIGHT);
        const auto button = std::ranges::find_if(column.pixels, isPageButton);
        buttonTop = static_cast<int>(button - column.pixels.begin());
        return button != column.pixels.end();
    });
    screen_.click(MIDDLE, buttonTop + 10);
    const std::string me = awaitLogin(before);
    waitForScene("lobbyScene");
    EXPECT_EQ(stopClient(SIGTERM), 0);

    // The web view kept the server's cookie, and the silent check finds the login.
    const size_t beforeRestart = server_->lines().size();
    startClient();
    EXPECT_EQ(awaitLogin(beforeRestart), me);
    waitForScene("lobbyScene");
}

enum class Ending { Termination, Interruption, ClosedWindow, Kill };

struct GuestWhoLeaves : Player, WithParamInterface<Ending> {
    /// Ends the client the given way and gives its exit status.
    int end(Ending ending) {
        switch (ending) {
        case Ending::Termination:
            return stopClient(SIGTERM);
        case Ending::Interruption:
            return stopClient(SIGINT);
        case Ending::ClosedWindow:
            waitUntil("the window to close", [&] { return screen_.closeWindowOf(client_->pid()); });
            return stopClient(0);
        case Ending::Kill:
            return stopClient(SIGKILL);
        }
        return -1;
    }
};

TEST_P(GuestWhoLeaves, isTheSameAccountAfterARestart) {
    startClient();
    const std::string first = signIn();
    // At once, while the new account may still wait to be written.
    const int status = end(GetParam());
    EXPECT_EQ(status, GetParam() == Ending::Kill ? 128 + SIGKILL : 0);

    const std::string stored = readFile(folder_ / "data" / "zoltary.json");
    EXPECT_THAT(stored, HasSubstr("\"guestLogin\":\"M"));
    EXPECT_THAT(stored, HasSubstr("\"guestPassword\":\"\"")) << "The password is kept apart";

    startClient();
    EXPECT_EQ(signIn(), first);
}

std::string nameOf(Ending ending) {
    constexpr std::array<const char*, 4> names = {"Termination", "Interruption", "ClosedWindow", "Kill"};
    return names.at(static_cast<size_t>(ending));
}

void PrintTo(Ending ending, std::ostream* stream) {
    *stream << nameOf(ending);
}

INSTANTIATE_TEST_SUITE_P(Endings, GuestWhoLeaves,
                         Values(Ending::Termination, Ending::Interruption, Ending::ClosedWindow,
                                Ending::Kill),
                         [](const TestParamInfo<Ending>& info) { return nameOf(info.param); });

bool isBarGold(Colour colour) {
    return colour.red > 200 && colour.green > 150 && colour.green < 250 && colour.blue < 140;
}

TEST_F(Session, meetsThePreloaderWithItsLogoAndFillingBarBeforeTheLogin) {
    constexpr int BAR_X = 380, BAR_Y = 700, BAR_WIDTH = 520;
    constexpr int LOGO_X = 540, LOGO_Y = 250, LOGO_WIDTH = 200, LOGO_HEIGHT = 120;
    constexpr int SKYLINE_Y = 620;
    startClient();

    std::vector<int> fills;
    std::optional<Picture> firstLogo;
    size_t mostLogoChanges = 0, mostSkylineColours = 0;
    const auto sample = [&] {
        const Picture bar = screen_.grab(BAR_X, BAR_Y, BAR_WIDTH, 1);
        fills.push_back(static_cast<int>(std::ranges::count_if(bar.pixels, isBarGold)));
        // Until the bar shows, the preloader may not be drawn yet.
        if (fills.back() == 0)
            return;
        const Picture logo = screen_.grab(LOGO_X, LOGO_Y, LOGO_WIDTH, LOGO_HEIGHT);
        if (!firstLogo)
            firstLogo = logo;
        size_t changes = 0;
        for (size_t i = 0; i < logo.pixels.size(); ++i)
            changes += logo.pixels[i] != firstLogo->pixels[i];
        mostLogoChanges = std::max(mostLogoChanges, changes);
        std::set<std::tuple<int, int, int>> colours;
        for (const Colour colour : screen_.grab(0, SKYLINE_Y, Screen::WIDTH, 1).pixels)
            colours.emplace(colour.red, colour.green, colour.blue);
        mostSkylineColours = std::max(mostSkylineColours, colours.size());
    };
    const auto said = [&](const std::string& line) {
        return client_->hasLine([&](const std::string& candidate) { return candidate == line; });
    };
    waitUntil("the login scene", [&] {
        if (said("zoltary: showing autorisationScene"))
            return true;
        if (said("zoltary: showing preloaderScene"))
            sample();
        return false;
    });

    std::vector<std::string> scenes;
    for (const std::string& line : client_->lines())
        if (line.starts_with("zoltary: showing "))
            scenes.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_THAT(scenes, ElementsAre("preloaderScene", "autorisationScene"));

    std::set<int> steps(fills.begin(), fills.end());
    steps.erase(0);
    EXPECT_GE(steps.size(), 3u) << "The bar fills as the pack is read";
    // How far the bar is seen to get depends on how often a busy machine lets us look;
    // that it only grows does not.
    std::vector<int> shown;
    std::ranges::copy_if(fills, std::back_inserter(shown), [](int fill) { return fill > 0; });
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "The bar never empties while the pack is read";
    ASSERT_TRUE(firstLogo);
    EXPECT_GT(mostLogoChanges, firstLogo->pixels.size() / 50) << "The logo moves";
    EXPECT_GT(mostSkylineColours, 10u) << "The background is drawn";
}

TEST(CommandLine, aBadArgumentGetsOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--server"},
        {"--server", "localhost"},
        {"--server", "localhost:70000"},
        {"--screen", "800"},
        {"--web", "ftp://example.com"},
        {"--settings", "/nonexistent/settings.json"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments.back() : ""));
        const Outcome outcome = runToEnd(programFolder() / "zoltary", arguments, {{"DISPLAY", ""}});
        EXPECT_EQ(outcome.status, 2);
        ASSERT_THAT(outcome.lines, SizeIs(1));
        EXPECT_THAT(outcome.lines[0], StartsWith("zoltary: "));
    }
}

TEST(CommandLine, aMissingOrUnreachableDisplayGetsOneLineAndStatusOne) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "there is no display"},
        {":4093", "the display ':4093' cannot be reached"},
    };
    for (const auto& [display, complaint] : cases) {
        SCOPED_TRACE(display);
        const Outcome outcome =
            runToEnd(programFolder() / "zoltary", {},
                     {{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
        EXPECT_EQ(outcome.status, 1);
        ASSERT_THAT(outcome.lines, SizeIs(1));
        EXPECT_THAT(outcome.lines[0], AllOf(StartsWith("zoltary: "), HasSubstr(complaint)));
    }
}

} // namespace
} // namespace zoltary::process
