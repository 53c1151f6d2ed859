#pragma once

#include "platform/display/Geometry.h"

#include <functional>
#include <string>

namespace zoltary {

/// The engine behind the web view: the device's, unless another has been put in its place.
class Browser {
public:
    /// Starts the device's engine on first use, which takes time and memory.
    static Browser& instance();
    /// Does not own. With null, the device's engine is used again.
    static void setInstance(Browser* browser);

    virtual ~Browser() = default;

    virtual void load(const std::string& url) = 0;
    virtual void stop() = 0;
    virtual void place(const Rect& viewPort, bool shown) = 0;

    /// Set by the web view that loaded last.
    std::function<void(const std::string& location)> onLocation = [](const std::string&) {};
    std::function<void()> onLoaded = [] {};
    std::function<void(const std::string& reason, int code)> onFailure = [](const std::string&, int) {};
};

} // namespace zoltary
