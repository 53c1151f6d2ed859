#pragma once

#include "platform/web/Browser.h"
#include "support/Replacement.h"

#include <vector>

namespace zoltary {

/// A browser that goes where the test sends it, and nowhere by itself.
class FakeBrowser : public Replacement<Browser> {
public:
    void navigate(const std::string& location) { onLocation(location); }
    void fail() { onFailure("The page did not load", -1); }

    void load(const std::string& url) override {
        loaded.push_back(url);
        if (onLoad)
            onLoad(url);
    }

    void stop() override {}

    void place(const Rect& area, bool isShown) override {
        viewPort = area;
        shown = isShown;
    }

    /// Plays the web server: may answer a load with navigate() or fail().
    std::function<void(const std::string& url)> onLoad;
    std::vector<std::string> loaded;
    Rect viewPort;
    bool shown = false;
};

} // namespace zoltary
