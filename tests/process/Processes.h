#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zoltary::process {

/// A program started by the test, whose standard output and error come back as lines. It is killed when
/// dropped while still running.
class Child {
public:
    Child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
          const std::map<std::string, std::string>& environment = {});
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Reads what has come, without waiting.
    void read();
    const std::vector<std::string>& lines() const { return lines_; }
    bool hasLine(const std::function<bool(const std::string&)>& matches) const;

    void signal(int number) const;
    bool isRunning();
    /// The exit status, or 128 and the signal's number when a signal ended it.
    std::optional<int> status();
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    int output_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
    std::optional<int> status_;
};

/// Runs a program to its end and gives its status and output.
struct Outcome {
    int status;
    std::vector<std::string> lines;
};
Outcome runToEnd(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment = {});

struct Colour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};

/// Pixels row by row.
struct Picture {
    int width = 0;
    std::vector<Colour> pixels;
    Colour at(int x, int y) const { return pixels[y * width + x]; }
};

/// A display of its own, so that no other test's window lies under the pointer.
class Screen {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    Screen();
    ~Screen();

    const std::string& name() const { return name_; }
    Colour pixel(int x, int y) const;
    Picture grab(int x, int y, int width, int height) const;
    /// Asks the program's window to close, as a window manager does when its close button is pressed.
    /// False while it has no window.
    bool closeWindowOf(int pid) const;
    /// Real pointer input, as a person's would come.
    void click(int x, int y) const;

private:
    std::unique_ptr<Child> server_;
    std::string name_;
    void* display_ = nullptr;
};

/// Reads every child's output until the condition holds. False when the time ran out first.
bool waitFor(const std::vector<Child*>& children, const std::function<bool()>& condition,
             std::chrono::milliseconds limit);

/// The folder of the test program, where the build puts the client and the stand-in server beside it.
std::filesystem::path programFolder();

} // namespace zoltary::process
