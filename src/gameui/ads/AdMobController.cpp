/*
 * Drives the advertising platform in a loop: an advertisement is loaded, shown on request, and its
 * dismissal or failure brings the sound back and loads the next. The banner is separate and has a
 * small state of its own. The constructor registers the listeners that keep the loop going, so it
 * starts with the first use of instance() and a call of preloadAd().
 */
#include "gameui/ads/AdMobController.h"

#include "platform/ads/Advertising.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"

namespace zoltary {
namespace {

void restoreSound() {
    Audio::instance().setGlobalVolume(1);
}

} // namespace

AdMobController& AdMobController::instance() {
    // Allocated once and never deleted, so no destructor runs for it at exit.
    static AdMobController& controller = *new AdMobController;
    return controller;
}

AdMobController::AdMobController() {
    if (!isAddSupport())
        return;
    Advertising& ads = Advertising::instance();
    ads.initialize(Settings::instance().adUnitAndroid, Settings::instance().adUnitIos);
    ads.addEventListener(Advertising::PRESENTED, {this, [] { Audio::instance().setGlobalVolume(0); }});
    ads.addEventListener(Advertising::DISMISSED, {this, &AdMobController::loadNext});
    ads.addEventListener(Advertising::FAILED, {this, &AdMobController::loadNext});
}

bool AdMobController::isAddSupport() const {
    return Advertising::instance().isSupported();
}

void AdMobController::preloadAd() {
    if (!isAddSupport())
        return;
    // Records that a load was asked for, not that it has finished; isInterstitialReady() tells the
    // latter.
    havePrelaodedAd_ = true;
    const Settings& settings = Settings::instance();
    try {
        Advertising::instance().loadInterstitial(
            Device::instance().isIos() ? settings.interstitialUnitIos : settings.interstitialUnitAndroid);
    } catch (const std::exception&) {
        restoreSound();
    }
}

void AdMobController::showFullScreenAd() {
    if (!havePrelaodedAd_)
        return;
    if (!Advertising::instance().isInterstitialReady()) {
        restoreSound();
        return;
    }
    // Cleared before showing, so a second call does nothing until loadNext() has asked for another
    // advertisement.
    havePrelaodedAd_ = false;
    Advertising::instance().showInterstitial();
}

void AdMobController::showAd() {
    if (!isAddSupport())
        return;
    // The position is given only the first time; after that the same banner is just made visible
    // again.
    if (banner_ == Banner::NeverShown)
        Advertising::instance().showBanner(Advertising::Horizontal::Right, Advertising::Vertical::Top);
    else
        Advertising::instance().setBannerVisible(true);
    banner_ = Banner::Visible;
}

void AdMobController::hideAd() {
    if (banner_ != Banner::Visible)
        return;
    Advertising::instance().setBannerVisible(false);
    banner_ = Banner::Hidden;
}

void AdMobController::loadNext() {
    restoreSound();
    preloadAd();
}

} // namespace zoltary
