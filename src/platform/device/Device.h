#pragma once

#include <string>

namespace zoltary {

struct ScreenSize {
    int width;
    int height;

    bool operator==(const ScreenSize&) const = default;
};

/// The device that the client runs on, or plays.
struct Device {
    enum class Platform { Desktop, Android, Ios };

    static Device& instance();

    bool isAndroid() const { return platform == Platform::Android; }
    bool isIos() const { return platform == Platform::Ios; }
    bool isHandheld() const { return platform != Platform::Desktop; }

    /// For error reports.
    std::string cpuArchitecture() const;
    std::string manufacturer() const;
    std::string operatingSystem() const;
    /// Starts with the platform, as "AND", "IOS" or "LNX": "AND 6,4,2,0".
    std::string runtimeVersion() const;

    /// As "14:05:09" in the device's time zone. The moment is in milliseconds since the epoch.
    std::string timeOfDay(double moment) const;
    /// As "07.11.2023", likewise.
    std::string dayOf(double moment) const;

    Platform platform = Platform::Desktop;
    /// The area that no system bar covers.
    ScreenSize screen{1024, 768};
    /// Asks the system not to dim the screen. A desktop is left to its own power settings.
    bool keepAwake = false;
};

} // namespace zoltary
