/*
 * Checks when AdMobController loads and shows advertisements, using a fake provider that counts
 * the calls and a fake audio output that reveals the volume. The tests set the provider's state,
 * call the controller, and then play the provider's part by sending notices. The order matters: an
 * advertisement has to be presented before it can be dismissed, and the dismissal starts the next
 * load.
 */
#include "gameui/ads/AdMobController.h"
#include "support/FakeAdvertising.h"
#include "support/FakeAudio.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

namespace zoltary {
namespace {

class Advertisements : public PlatformTest {
protected:
    void notice(std::string_view type) {
        provider.notify(type);
        clock.advance(0);
    }

    FakeAdvertising provider;
    FakeAudio audio;
};

TEST_F(Advertisements, OneShowsInSilenceWhenReadyAndTheNextLoadsAfterIt) {
    AdMobController& ads = AdMobController::instance();
    ads.preloadAd();
    ads.showFullScreenAd();
    EXPECT_EQ(provider.shownCount, 0);

    provider.ready = true;
    ads.showFullScreenAd();
    notice(Advertising::PRESENTED);
    // Asked again while one is on display, the controller shows no second one, so the count stays
    // at 1.
    ads.showFullScreenAd();
    EXPECT_EQ(provider.shownCount, 1);
    EXPECT_EQ(audio.globalVolume(), 0);

    notice(Advertising::DISMISSED);
    EXPECT_EQ(audio.globalVolume(), 1);
    EXPECT_EQ(provider.loads.size(), 2u);
}

TEST_F(Advertisements, FailedLoadIsRepeatedWithThePlatformsUnit) {
    Settings::instance().interstitialUnitAndroid = "android";
    Settings::instance().interstitialUnitIos = "ios";
    AdMobController::instance().preloadAd();
    // The platform changes between the two loads, which proves that the unit is chosen afresh for
    // the repeat.
    Device::instance().platform = Device::Platform::Ios;
    notice(Advertising::FAILED);
    EXPECT_THAT(provider.loads, testing::ElementsAre("android", "ios"));
}

TEST_F(Advertisements, UnsupportedDeviceIsAskedForNothing) {
    provider.supported = false;
    // Ready on purpose, so that nothing but the missing support can hold the advertisements back.
    provider.ready = true;
    AdMobController& ads = AdMobController::instance();
    ads.preloadAd();
    ads.showFullScreenAd();
    ads.showAd();
    EXPECT_TRUE(provider.loads.empty());
    EXPECT_EQ(provider.shownCount, 0);
    EXPECT_FALSE(provider.bannerVisible);
}

} // namespace
} // namespace zoltary
