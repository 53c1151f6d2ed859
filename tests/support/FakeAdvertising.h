/*
 * Takes the place of the advertising service in a test. Calls from the code under test leave their
 * traces in public fields, and the test sets `supported` and `ready` to decide what the queries
 * answer. The two sides are not linked: loading an interstitial does not make it ready.
 */
#pragma once

#include "platform/ads/Advertising.h"
#include "support/Replacement.h"

namespace zoltary {

/// Keeps a record of the requests and answers none: the test does, with notify().
class FakeAdvertising : public Replacement<Advertising> {
public:
    using Advertising::notify;

    bool isSupported() const override { return supported; }
    void initialize(const std::string& androidUnit, const std::string& iosUnit) override {
        units = {androidUnit, iosUnit};
    }
    void loadInterstitial(const std::string& unit) override { loads.push_back(unit); }
    bool isInterstitialReady() const override { return ready; }
    void showInterstitial() override { ++shownCount; }
    // The position is dropped; what counts for a test is that a banner is on display.
    void showBanner(Horizontal, Vertical) override { bannerVisible = true; }
    void setBannerVisible(bool visible) override { bannerVisible = visible; }

    bool supported = true;
    bool ready = false;
    std::vector<std::string> units;
    std::vector<std::string> loads;
    int shownCount = 0;
    bool bannerVisible = false;
};

} // namespace zoltary
