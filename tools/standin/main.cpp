/*
 * Runs the local server process from start to stop. main() fills a HostOptions from the command
 * line and hands it to serve(), which builds the Host, prints one line with the ports and the
 * seed, and then polls until a signal sets the stop flag. The exit code is 0 after a normal stop
 * or --help, 2 for a bad option and 1 for an exception.
 */
#include "standin/hosts/Host.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>

using namespace standin;

namespace {

constexpr std::string_view USAGE = R"(Usage: zoltary-standin [--port N] [--web-port N] [--seed N]

A local stand-in for the game server and its web pages. It listens on 127.0.0.1
only and forgets everything when it stops.

  --port N       the game server's port; 0, the default, picks a free one
  --web-port N   the web server's port; 0, the default, picks a free one
  --seed N       makes the dice and the computer players repeatable
  --help         shows this text
)";

// How late a timed step of a game can be.
constexpr Millis TICK = 25;

// A signal handler may write this type. The loop in serve() reads it between two waits, so a stop
// takes effect once the current wait and poll are over.
volatile std::sig_atomic_t stopRequested = false;

Millis wallClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The whole text must be a number: "80x" fails because the end is not reached, "" because there
// are no digits, and a value too large for Number because from_chars reports it.
template <class Number>
bool parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

bool applyOption(std::string_view name, std::string_view value, HostOptions& options) {
    return (name == "--port" && parse(value, options.gamePort)) ||
           (name == "--web-port" && parse(value, options.webPort)) ||
           (name == "--seed" && parse(value, options.rules.seed));
}

// std::endl flushes, so a program that reads our output through a pipe gets the line at once.
void printLine(const std::string& line) {
    std::cout << line << std::endl;
}

void serve(HostOptions options) {
    // The link leads to the running program, so the folder is found from whatever directory it was
    // started.
    options.presentsFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "standin/presents";
    options.log = options.note = printLine;
    for (int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { stopRequested = true; });
    // Whoever started us may have stopped reading after the first line.
    std::signal(SIGPIPE, SIG_IGN);

    Host host(options, wallClock());
    // The seed lets a game that went wrong be played again.
    printLine("listening game=127.0.0.1:" + std::to_string(host.gamePort()) + " web=" + host.webUrl() +
              " seed=" + std::to_string(options.rules.seed));
    while (!stopRequested) {
        host.wait(TICK);
        host.poll(wallClock());
    }
}

} // namespace

int main(int argc, char** argv) {
    HostOptions options{.rules = {.seed = std::random_device()()}};
    // Options come as pairs of name and value, hence the step of 2. A name without a value gets
    // "", which parse() rejects.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name == "--help") {
            std::cout << USAGE;
            return 0;
        }
        if (!applyOption(name, i + 1 < argc ? argv[i + 1] : "", options)) {
            std::cerr << "zoltary-standin: unknown option or bad number at '" << name << "'; see --help\n";
            return 2;
        }
    }

    try {
        serve(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zoltary-standin: " << error.what() << '\n';
        return 1;
    }
}
