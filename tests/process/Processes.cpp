/*
 * Runs other programs for the tests and offers an X display of their own to show windows on. A
 * Child forks a program and gathers its output through a pipe, but only when read() is called;
 * waitFor and runToEnd do that in a loop, so output and exit status are noticed by polling. A
 * Screen is built on these: it starts Xvfb as a Child, learns the display's name from its output,
 * and then looks at pixels and closes windows through Xlib, while clicks go through xdotool.
 */
#include "process/Processes.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zoltary::process {
namespace {

constexpr auto POLL_STEP = std::chrono::milliseconds(20);

// Moves complete lines over and leaves the unfinished rest for the next read: "ab\ncd" yields the
// line "ab" and keeps "cd". Text that never gets its line break therefore never appears among the
// lines.
void splitLines(std::string& partial, std::vector<std::string>& lines) {
    for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
        lines.push_back(partial.substr(0, end));
}

} // namespace

Child::Child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             const std::map<std::string, std::string>& environment) {
    int pipe[2];
    // Both ends close on exec, so that programs started later do not inherit them. The copies made
    // by dup2 lack the flag and stay open as the output.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");

    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        // A given variable replaces the inherited one, so that no name occurs twice: with DISPLAY
        // given, the inherited DISPLAY is skipped here and the new one added below.
        if (!environment.contains(text.substr(0, text.find('='))))
            variables.push_back(text);
    }
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    // These arrays point into the strings above, which must not change or move from here on.
    std::vector<char*> argv, envp;
    for (std::string& text : texts)
        argv.push_back(text.data());
    for (std::string& text : variables)
        envp.push_back(text.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // All memory is prepared before the fork, because another thread may hold the allocator's lock
    // at that moment and the new process could wait for it forever. A program that cannot be
    // executed shows up as status 127, not as an exception.
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setpgid(0, 0);
        ::dup2(pipe[1], STDOUT_FILENO);
        ::dup2(pipe[1], STDERR_FILENO);
        // A bare name is looked for along PATH.
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    output_ = pipe[0];
    ::fcntl(output_, F_SETFL, O_NONBLOCK);
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + program.string());
}

// isRunning() collects a program that has already ended. Otherwise it is killed and waited for, so
// that no zombie remains.
Child::~Child() {
    if (isRunning()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ::close(output_);
}

void Child::read() {
    char buffer[4096];
    // The pipe does not block, so the loop stops when it is empty as well as at its end.
    for (ssize_t count; (count = ::read(output_, buffer, sizeof buffer)) > 0;)
        partial_.append(buffer, count);
    splitLines(partial_, lines_);
}

// Looks only at lines already read, including old ones, so a match stays true.
bool Child::hasLine(const std::function<bool(const std::string&)>& matches) const {
    return std::ranges::any_of(lines_, matches);
}

void Child::signal(int number) const {
    // Once reaped, the number may already be another program's.
    if (!status_)
        ::kill(pid_, number);
}

bool Child::isRunning() {
    return !status();
}

std::optional<int> Child::status() {
    int raw = 0;
    // waitpid gives 0 while the program runs, and it can collect the status only once, so the
    // result is kept. A program ended by SIGKILL gives 128 + 9 = 137.
    if (!status_ && ::waitpid(pid_, &raw, WNOHANG) == pid_)
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return status_;
}

Outcome runToEnd(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment) {
    Child child(program, arguments, environment);
    while (child.isRunning()) {
        // Reading while waiting is necessary: a program that fills the pipe would block in its
        // write and never end.
        child.read();
        std::this_thread::sleep_for(POLL_STEP);
    }
    // Fetches what was written between the last read and the exit.
    child.read();
    return {*child.status(), child.lines()};
}

Screen::Screen() {
    // The server writes the number of a free display on our pipe once it takes connections.
    server_ = std::make_unique<Child>(
        "Xvfb", std::vector<std::string>{"-displayfd", "1", "-screen", "0",
                                         std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) + "x24",
                                         "-nolisten", "tcp", "-noreset"});
    // Errors arrive through the same pipe, so the number is the first line of digits only. An
    // empty line has no wrong character either and is ruled out separately.
    const auto number = [this]() -> std::optional<std::string> {
        for (const std::string& line : server_->lines())
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                return line;
        return std::nullopt;
    };
    if (!waitFor(
            {server_.get()}, [&] { return number().has_value(); }, std::chrono::seconds(60)))
        throw std::runtime_error("Xvfb did not start");
    name_ = ":" + *number();
    display_ = XOpenDisplay(name_.c_str());
    if (!display_)
        throw std::runtime_error("cannot open the display " + name_);
}

Screen::~Screen() {
    if (display_)
        XCloseDisplay(static_cast<Display*>(display_));
    // SIGTERM lets the server remove its lock file, which SIGKILL would not. If it outlasts the
    // wait, the Child's destructor kills it.
    server_->signal(SIGTERM);
    waitFor(
        {server_.get()}, [this] { return !server_->isRunning(); }, std::chrono::seconds(10));
}

// Each call asks the server anew, so grab() is the better choice for many pixels.
Colour Screen::pixel(int x, int y) const {
    return grab(x, y, 1, 1).at(0, 0);
}

Picture Screen::grab(int x, int y, int width, int height) const {
    auto* display = static_cast<Display*>(display_);
    // Starts out black in full size, so that at() stays within range even when no image comes
    // back. The rectangle has to lie within the screen.
    Picture picture{width, std::vector<Colour>(width * height)};
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
    if (!image)
        return picture;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // The screen has 24 bits of colour with red on top: 0xFF8000 becomes 255, 128, 0.
            const unsigned long value = XGetPixel(image, column, row);
            picture.pixels[row * width + column] = {static_cast<int>(value >> 16 & 0xFF),
                                                    static_cast<int>(value >> 8 & 0xFF),
                                                    static_cast<int>(value & 0xFF)};
        }
    }
    XDestroyImage(image);
    return picture;
}

bool Screen::closeWindowOf(int pid) const {
    auto* display = static_cast<Display*>(display_);
    const Atom pidProperty = XInternAtom(display, "_NET_WM_PID", False);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // No window manager runs on this display, so the programs' main windows are direct children of
    // the root.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char* data = nullptr;
        XWindowAttributes attributes;
        const bool isShown =
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable;
        // Xlib hands out 32-bit properties as an array of long, even where a long has 64 bits,
        // hence the cast to unsigned long.
        if (isShown &&
            XGetWindowProperty(display, children[i], pidProperty, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &remaining, &data) == Success &&
            data && items == 1 &&
            *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid)) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = children[i];
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(deleteWindow);
            event.xclient.data.l[1] = CurrentTime;
            // With an empty event mask the event goes to the client that created the window.
            XSendEvent(display, children[i], False, NoEventMask, &event);
            found = true;
        }
        // The data can be set for windows that do not match too, so it is freed on every turn.
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    // Xlib buffers requests, and without this the message could lie there while the caller waits
    // for the program to close.
    XFlush(display);
    return found;
}

void Screen::click(int x, int y) const {
    const Outcome outcome = runToEnd(
        "xdotool", {"mousemove", std::to_string(x), std::to_string(y), "click", "1"}, {{"DISPLAY", name_}});
    // A missing xdotool ends up here too, with status 127.
    if (outcome.status != 0)
        throw std::runtime_error("xdotool failed");
}

bool waitFor(const std::vector<Child*>& children, const std::function<bool()>& condition,
             std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Reading comes first, so that the condition sees the newest lines. It is checked before
        // the time, so at least once even with a limit of zero.
        for (Child* child : children)
            child->read();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(POLL_STEP);
    }
}

std::filesystem::path programFolder() {
    // The link names the running executable, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace zoltary::process
