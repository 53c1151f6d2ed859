#pragma once

#include "process/Processes.h"

#include <gtest/gtest.h>

namespace zoltary::process {

/// The real client and the stand-in server as processes, over TCP, on a display of their own. Any error
/// report or other complaint at the server, any missing resource and any sanitizer finding fails the test.
/// ZOLTARY_SHOW_OUTPUT=1 prints the client's output even when the test passes.
class Session : public testing::Test {
protected:
    static constexpr auto PATIENCE = std::chrono::seconds(90);

    Session();
    ~Session() override;

    /// Starts the client with the settings that ./run writes; it keeps its data between starts.
    void startClient();
    /// Sends the signal, unless 0, waits for the end and gives the exit status.
    int stopClient(int signal);

    /// Fails the test, naming what it waited for, when the condition does not come to hold in time.
    void waitUntil(const std::string& what, const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = PATIENCE);
    void waitForScene(const std::string& id);
    /// A line of the server's that begins so, and has come after the given count of its lines.
    bool serverSaid(const std::string& beginning, size_t after = 0) const;
    std::string serverLine(const std::string& beginning) const;

    std::filesystem::path folder_;
    Screen screen_;
    std::unique_ptr<Child> server_;
    std::unique_ptr<Child> client_;
    std::string gameAddress_;
    std::string webAddress_;

private:
    void checkClientOutput();

    std::vector<std::string> clientLines_;
};

} // namespace zoltary::process
