#pragma once

#include "platform/device/Device.h"
#include "platform/device/Settings.h"

#include <optional>
#include <vector>

namespace zoltary {

/// What the command line asks for.
struct LaunchOptions {
    static constexpr int BAD_USAGE_STATUS = 2;

    /// The arguments after the program's name; of two like options the later holds. Throws Error with one
    /// line for the user.
    static LaunchOptions parse(const std::vector<std::string>& arguments);
    /// Ends the process after --help, and with BAD_USAGE_STATUS after a bad argument.
    static LaunchOptions parseOrExit(int argc, char** argv);

    /// The settings file's, with --server and --web laid over them.
    Settings settings;
    /// Empty for the user's data folder.
    std::string dataFolder;
    /// With a size the client plays an Android device.
    std::optional<ScreenSize> screen;
    bool help = false;
};

} // namespace zoltary
