/*
 * Turns the command line into LaunchOptions in two stages: collect() gathers the options as text
 * by name, then parse() applies them in a fixed order, the settings file first and --server and
 * --web over it, wherever they stand on the line. The port and the web addresses are checked at
 * the end, so the checks cover values from the file and the defaults too. Failures travel as Error
 * to parseOrExit(), which logs them and ends the process.
 */
#include "platform/device/LaunchOptions.h"

#include "platform/events/Errors.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>

namespace zoltary {
namespace {

constexpr char USAGE[] = R"(Usage: zoltary [OPTION]...

  --server HOST:PORT  the game server
  --web URL           the game's web server, such as http://example.com
  --settings FILE     a JSON file with the other settings
  --data-dir DIR      where the guest account and the player's choices are kept
                      (default: zoltary in the user's data folder)
  --screen WxH        play an Android device of that size, the mouse acting as a finger
                      (default: the desktop at 1024x768)
  --help              show this text
)";

constexpr std::array VALUE_OPTIONS = {"--server", "--web", "--settings", "--data-dir", "--screen"};
constexpr int LAST_PORT = 65535;
constexpr int SHORTEST_SIDE = 100;
constexpr int LONGEST_SIDE = 8192;

std::optional<int> numberWithin(std::string_view text, int lowest, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: "80a", " 80" and an empty text give nothing, and so does
    // a number too large for an int.
    const bool valid = error == std::errc() && end == text.end() && number >= lowest && number <= highest;
    return valid ? std::optional(number) : std::nullopt;
}

void readServer(const std::string& text, Settings& settings) {
    // The last colon is the one before the port, so "[::1]:9000" gives the host "::1" and the port
    // 9000. Without a colon, npos + 1 wraps to 0 and both parts are the whole text; the npos test
    // below rejects that.
    const size_t colon = text.rfind(':');
    const auto port = numberWithin(text.substr(colon + 1), 1, LAST_PORT);
    std::string host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    if (colon == std::string::npos || host.empty() || host.find_first_of("/ ") != std::string::npos || !port)
        throw Error("--server wants HOST:PORT with a port from 1 to 65535, not '" + text + "'");
    settings.serverHost = host;
    settings.serverPort = *port;
}

ScreenSize readScreen(const std::string& text) {
    const size_t cross = text.find('x');
    const auto width = numberWithin(text.substr(0, cross), SHORTEST_SIDE, LONGEST_SIDE);
    const auto height = numberWithin(text.substr(cross + 1), SHORTEST_SIDE, LONGEST_SIDE);
    // Without an "x" both halves are the whole text, so "800" would pass as 800 by 800 but for the
    // first test.
    if (cross == std::string::npos || !width || !height)
        throw Error("--screen wants WxH with sides from 100 to 8192, not '" + text + "'");
    return {*width, *height};
}

/// Spelled as the web view reports it, because pages are recognised by comparing their addresses with it.
std::string baseAddress(const std::string& text) {
    QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    const bool secure = url.scheme() == "https";
    if ((!secure && url.scheme() != "http") || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        throw Error("a web address must look like http://HOST or https://HOST, not '" + text + "'");
    if (url.port() == (secure ? 443 : 80))
        url.setPort(-1);
    const std::string address = url.toEncoded().toStdString();
    return address.substr(0, address.find_last_not_of('/') + 1);
}

std::map<std::string, std::string> collect(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> values;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Help replaces all that was gathered, so no settings file is read and no value is
        // interpreted. An unknown option that stands before it still throws.
        if (*argument == "--help" || *argument == "-h")
            return {{"--help", ""}};
        const size_t equals = argument->find('=');
        const std::string name = argument->substr(0, equals);
        if (std::ranges::find(VALUE_OPTIONS, name) == VALUE_OPTIONS.end())
            throw Error("unknown argument '" + *argument + "'; --help lists the options");
        std::string value;
        // Both "--web=URL" and "--web URL" are accepted, and only the first "=" splits, so a value
        // may contain more of them. A following argument that starts with "--" is not taken as the
        // value: "--web --screen 800x600" reports that --web wants a value.
        if (equals != std::string::npos)
            value = argument->substr(equals + 1);
        else if (argument + 1 != arguments.end() && !argument[1].starts_with("--"))
            value = *++argument;
        if (value.empty())
            throw Error(name + " wants a value");
        values[name] = value;
    }
    return values;
}

} // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& arguments) {
    auto values = collect(arguments);
    // The [] yields an empty text when --data-dir is absent, which stands for the default folder.
    // The options below are tested with contains() first, so that an absent one leaves the setting
    // as it is.
    LaunchOptions options{.dataFolder = values["--data-dir"], .help = values.contains("--help")};
    Settings& settings = options.settings;
    if (values.contains("--settings"))
        settings.load(values["--settings"]);
    if (values.contains("--server"))
        readServer(values["--server"], settings);
    if (values.contains("--web"))
        settings.webServerBaseUrl = values["--web"];
    if (values.contains("--screen"))
        options.screen = readScreen(values["--screen"]);

    // readServer() has checked its own port already; this catches a settings file that names a
    // host but no usable port, since the default is 0.
    if (!settings.serverHost.empty() && (settings.serverPort < 1 || settings.serverPort > LAST_PORT))
        throw Error("the setting serverHost needs a serverPort from 1 to 65535");
    for (std::string* address : {&settings.webServerBaseUrl, &settings.facebookHost,
                                 &settings.facebookMobileHost, &settings.facebookCanvasHost})
        *address = baseAddress(*address);
    return options;
}

LaunchOptions LaunchOptions::parseOrExit(int argc, char** argv) try {
    // With an argc of 0 there is no program name to skip, and argv + 1 would lie behind the end of
    // the range.
    const LaunchOptions options = parse({argv + std::min(argc, 1), argv + argc});
    if (options.help) {
        std::fputs(USAGE, stdout);
        std::exit(0);
    }
    return options;
} catch (const Error& error) {
    logError(error.what());
    std::exit(BAD_USAGE_STATUS);
}

} // namespace zoltary
