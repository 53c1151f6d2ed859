#pragma once

#include "platform/events/Object.h"

namespace zoltary {

/// Keeps one full-screen advertisement loaded in advance, and the game silent while it shows. On a device
/// without advertisements every operation does nothing.
class AdMobController : public Object {
public:
    static AdMobController& instance();

    bool isAddSupport() const;

    void preloadAd();
    /// An advertisement that is still loading waits for the next call.
    void showFullScreenAd();

    /// The banner at the top right.
    void showAd();
    void hideAd();

private:
    enum class Banner { NeverShown, Visible, Hidden };

    AdMobController();
    void loadNext();

    bool havePrelaodedAd_ = false;
    Banner banner_ = Banner::NeverShown;
};

} // namespace zoltary
