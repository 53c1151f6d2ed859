#pragma once

#include "platform/events/EventSource.h"

namespace zoltary {

/// Advertisements. This class is a device without a provider: it says that it is unsupported and fails every
/// load. Notices come later, through the clock.
class Advertising : public EventSource {
public:
    static constexpr std::string_view RECEIVED = "adReceived";
    static constexpr std::string_view FAILED = "adFailed";
    /// An interstitial began, and ceased, to cover the screen.
    static constexpr std::string_view PRESENTED = "adPresented";
    static constexpr std::string_view DISMISSED = "adDismissed";

    enum class Horizontal { Left, Center, Right };
    enum class Vertical { Top, Bottom };

    static Advertising& instance();
    /// Does not own. With null, the device's provider is used again.
    static void setInstance(Advertising* advertising);

    virtual bool isSupported() const { return false; }
    virtual void initialize(const std::string& /*androidUnit*/, const std::string& /*iosUnit*/) {}

    virtual void loadInterstitial(const std::string& /*unit*/) { notify(FAILED); }
    virtual bool isInterstitialReady() const { return false; }
    virtual void showInterstitial() {}

    virtual void showBanner(Horizontal, Vertical) {}
    virtual void setBannerVisible(bool) {}

protected:
    void notify(std::string_view type);
};

} // namespace zoltary
