#include "process/Session.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <regex>

namespace zoltary::process {
namespace {

using namespace testing;

// mkdtemp writes the folder's real name over the X's in place, so the pattern must be a writable
// string, and the same string is then the result.
std::filesystem::path makeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zoltary-process-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    return pattern;
}

/// What the server prints that is no complaint: its address and what the people did.
bool isNote(const std::string& line) {
    static const std::regex notes(
        "listening .*|signed in user .*|user \\d+ (sat at|rolled|ended) .*|game \\d+ started .*");
    return std::regex_match(line, notes);
}

bool isFinding(const std::string& line) {
    // A missing picture or symbol throws, and its error report reaches the server; a missing text or sound
    // only says so. "no sound:" tells of the loudspeaker instead.
    static const std::regex findings(
        ".*(Sanitizer|runtime error:|missing|not found|zoltary: no sound [^:]).*");
    return std::regex_match(line, findings);
}

} // namespace

Session::Session() : folder_(makeFolder()) {
    server_ = std::make_unique<Child>(programFolder() / "zoltary-standin",
                                      std::vector<std::string>{"--port", "0", "--web-port", "0"});
    // Must match the server's first line as a whole; a different first line lets the wait below
    // run out.
    static const std::regex announcement("listening game=(\\S+) web=(\\S+) seed=\\d+");
    std::smatch match;
    waitUntil("the server's address", [&] {
        return !server_->lines().empty() && std::regex_match(server_->lines()[0], match, announcement);
    });
    // The match only points into the server's stored line, so both addresses are copied out at
    // once.
    gameAddress_ = match[1];
    const std::string web = webAddress_ = match[2];

    // The stream is a temporary: it closes at the end of the statement, so the file is complete
    // before a client can start.
    std::ofstream(folder_ / "settings.json") << "{\n"
                                             << "  \"facebookHost\": \"" << web << "\",\n"
                                             << "  \"facebookMobileHost\": \"" << web << "\",\n"
                                             << "  \"facebookCanvasHost\": \"" << web << "\",\n"
                                             << "  \"facebookAppId\": \"standin\",\n"
                                             << "  \"sandboxStore\": true\n"
                                             << "}\n";
}

Session::~Session() {
    // stopClient can throw through waitUntil, and an exception that leaves a destructor ends the
    // whole test program; here it becomes a plain test failure.
    try {
        if (client_) {
            EXPECT_EQ(stopClient(SIGTERM), 0);
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    server_->signal(SIGTERM);
    // The result is not looked at: a server that has no exit status by then compares unequal to 0
    // below.
    waitFor(
        {server_.get()}, [this] { return !server_->isRunning(); }, PATIENCE);
    EXPECT_EQ(server_->status(), 0) << "the server ended badly";
    server_->read();
    EXPECT_THAT(server_->lines(), Each(Truly(isNote))) << "the server complained";
    server_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Session::startClient() {
    std::filesystem::create_directories(folder_ / "runtime");
    // The XDG rules want the runtime folder open to its owner alone, mode 0700.
    std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all);
    client_ = std::make_unique<Child>(
        programFolder() / "zoltary",
        std::vector<std::string>{
            "--screen", std::to_string(Screen::WIDTH) + "x" + std::to_string(Screen::HEIGHT), "--server",
            gameAddress_, "--web", webAddress_, "--settings", (folder_ / "settings.json").string(),
            "--data-dir", (folder_ / "data").string()},
        std::map<std::string, std::string>{{"DISPLAY", screen_.name()},
                                           {"ZOLTARY_DEBUG", "1"},
                                           {"XDG_RUNTIME_DIR", (folder_ / "runtime").string()},
                                           {"XDG_CACHE_HOME", (folder_ / "cache").string()},
                                           {"XDG_CONFIG_HOME", (folder_ / "config").string()}});
}

int Session::stopClient(int signal) {
    if (signal != 0)
        client_->signal(signal);
    // An ended client normally makes waitUntil throw, but here the end is the condition itself,
    // which is tested first. With signal 0 the caller must already have made the client end, by
    // closing its window for instance.
    waitUntil("the client to end", [this] { return !client_->isRunning(); });
    client_->read();
    checkClientOutput();
    const int status = client_->status().value_or(-1);
    client_.reset();
    return status;
}

void Session::checkClientOutput() {
    EXPECT_THAT(client_->lines(), Not(Contains(Truly(isFinding)))) << "the client found a fault";
    // HasFailure also counts failures from earlier in the test. The variable counts as set
    // whatever its value, even 0.
    if (HasFailure() || std::getenv("ZOLTARY_SHOW_OUTPUT"))
        for (const std::string& line : client_->lines())
            std::cerr << "client: " << line << '\n';
}

void Session::waitUntil(const std::string& what, const std::function<bool()>& condition,
                        std::chrono::milliseconds limit) {
    std::vector<Child*> children{server_.get()};
    if (client_)
        children.push_back(client_.get());
    bool ended = false;
    const auto holdsOrEnds = [&] {
        // The client may end only when asked to; the server never. Looked at before the condition, since the
        // end may be what is awaited.
        const bool someEnded = !server_->isRunning() || (client_ && !client_->isRunning());
        // If a program ends between the look above and this call, someEnded is still false, so the
        // condition gets one more round before the wait gives up.
        if (condition())
            return true;
        ended = someEnded;
        return ended;
    };
    // waitFor also succeeds when a program has ended, so only `ended` tells that case from a
    // condition that came to hold.
    if (waitFor(children, holdsOrEnds, limit) && !ended)
        return;
    // What a program said last, a sanitizer's report say, may still wait in the pipe.
    std::string output;
    const auto tell = [&](const std::string& name, Child& child) {
        child.read();
        for (const std::string& line : child.lines())
            output += name + ": " + line + "\n";
        if (const auto status = child.status())
            output += name + " ended with status " + std::to_string(*status) + "\n";
    };
    tell("server", *server_);
    if (client_)
        tell("client", *client_);
    throw std::runtime_error((ended ? "a program ended while waiting for " : "waited in vain for ") + what +
                             "\n" + output);
}

void Session::waitForScene(const std::string& id) {
    waitUntil("the scene " + id, [&] {
        return client_->hasLine([&](const std::string& line) { return line == "zoltary: showing " + id; });
    });
}

bool Session::serverSaid(const std::string& beginning, size_t after) const {
    const auto& lines = server_->lines();
    // The count is cut to the number of lines, since an iterator past the end would be invalid: 5
    // with 3 lines searches nothing. The match is by prefix, so "user 1" also finds user 12 unless
    // a space follows.
    return std::any_of(lines.begin() + std::min(after, lines.size()), lines.end(),
                       [&](const std::string& line) { return line.starts_with(beginning); });
}

// Gives the first such line, or an empty string when there is none.
std::string Session::serverLine(const std::string& beginning) const {
    for (const std::string& line : server_->lines())
        if (line.starts_with(beginning))
            return line;
    return {};
}

} // namespace zoltary::process
