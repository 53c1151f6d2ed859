#pragma once

#include "platform/device/LaunchOptions.h"
#include "platform/events/EventSource.h"

namespace zoltary {

class EventLoop;

/// The process and its event loop, which drives the clock. There is one, made before anything else of the
/// platform is used. It opens no window.
class Application : public EventSource {
public:
    /// Sent once when the loop has ended: the last chance to write what is pending.
    static constexpr std::string_view EXITING = "exiting";

    /// Throws Error while there is none.
    static Application& instance();

    /// Puts the options into Settings::instance() and Device::instance(). Throws Error with no display, or
    /// with one that cannot be reached.
    explicit Application(const LaunchOptions& options = {});
    ~Application() override;

    /// Runs until quit(), SIGTERM, SIGINT or the closing of the window, and gives the exit status.
    int run();
    void quit();

    /// Handles what is waiting, without running the loop.
    void processEvents();
    /// Runs the loop until the condition holds; false when that much real time passed first.
    bool waitUntil(const std::function<bool()>& condition, double timeoutMilliseconds = 10'000);
    /// The same for an answer of the system that the caller cannot go on without: the clock and the input are
    /// held back meanwhile, so none of the client's code runs inside the call.
    bool blockUntil(const std::function<bool()>& condition, double timeoutMilliseconds);

    /// Where the files shipped with the client are: at first, the folder of the executable.
    const std::string& applicationFolder() const { return applicationFolder_; }
    void setApplicationFolder(std::string folder) { applicationFolder_ = std::move(folder); }
    /// A path below the application folder, with or without a leading "/" or "./". A query is ignored.
    std::string applicationFile(std::string_view relativePath) const;

    /// Where the client keeps what it writes. Made, for its owner only, on first use.
    std::string dataFolder() const;

private:
    void announceExit();

    std::unique_ptr<EventLoop> loop_;
    bool exitAnnounced_ = false;
    std::string applicationFolder_;
    std::string dataFolder_;
};

} // namespace zoltary
