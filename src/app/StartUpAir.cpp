/*
 * Runs the start as a chain in which each stage waits for the "complete" event of the one before.
 * The first stage prepares the device, the class registry and the web flows and begins loading the
 * default files; the second loads the main configuration; the third replaces the dots with the
 * preloader scene and starts the directory scan. The class registry and the context are filled
 * before the configuration is loaded, since it refers to classes by name.
 */
#include "app/StartUpAir.h"

#include "app/ClassesRef.h"
#include "app/DefaultLoading.h"
#include "core/broadcasting/Bus.h"
#include "core/fileSystem/VirtualDirectoryScaner.h"
#include "core/ioc/Context.h"
#include "core/report/ReportManager.h"
#include "core/utils/DefaultDimension.h"
#include "core/utils/FlashVars.h"
#include "gameui/ads/AdMobController.h"
#include "gameui/webView/Auth.h"
#include "gameui/webView/CheckLogin.h"
#include "gameui/webView/InviteFriends.h"
#include "gameui/webView/LogOut.h"
#include "gameui/webView/Pay.h"
#include "gameui/webView/StageWebViewController.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "platform/io/Fetch.h"
#include "tenura/shop/GooglePlayPurchaeService.h"
#include "tenura/shop/GooglePlayPurchaseAccessor.h"
#include "ui/style/StylesCollector.h"

namespace zoltary {
namespace {

constexpr double START_UP_FRAME_RATE = 30;

// Logs first, so that the message is in the log whatever becomes of the report.
void reportUncaught(const std::exception& error) {
    logError(error.what());
    ReportManager::instance().reportUncaughtError(error);
}

// The controller gets its web view and the stage before the five flows are added to it.
void prepareWebFlows(Stage& stage) {
    auto& controller = StageWebViewController::intance();
    controller.initialize(make<WebView>(), stage);
    controller.addWebViews<InviteFriends, Auth, CheckLogin, LogOut, Pay>();
}

/// The web server expects the request; nothing here is bound by its answer.
void requestCrossDomainPolicy(const Object* owner) {
    // The random number makes the URL differ from one start to the next, so that a cached answer
    // does not stand in for the request.
    const std::string url =
        Settings::instance().webServerBaseUrl + "/game01/crossdomain.xml?noCashe" + toText(randomFraction());
    fetchUrl(
        url, owner, [](const Bytes&) {}, [](const std::string&) {});
}

} // namespace

void StartUpAir::construct() {
    Stage& stage = Stage::instance();
    FlashVars::vars["mobile"] = true;
    FlashVars::vars["version"] = Settings::instance().version;
    DefaultDimension::stage = &stage;
    Device::instance().keepAwake = true;
    Clock::instance().setFrameRate(START_UP_FRAME_RATE);
    ClassesRef::registerAll();

    prepareWebFlows(stage);
    AdMobController::instance().preloadAd();
    requestCrossDomainPolicy(this);

    defaultFiles_ = make<DefaultUIManager>();
    defaultFiles_->addEventListener(Event::COMPLETE, {this, &StartUpAir::loadConfiguration});
    addToContext(share(stage));
    dots_ = addChild(make<DefaultLoading>());
    setUncaughtErrorHandler(reportUncaught);
}

// Runs once the default files are in. The styles enter the context before the configuration is
// read, and the listener is attached before loading begins, so that the completion cannot be
// missed.
void StartUpAir::loadConfiguration() {
    addToContext(share(StylesCollector::instance()));
    bootstrap_.addEventListener(Event::COMPLETE, {this, &StartUpAir::startPreloader});
    bootstrap_.loadConfig("./client/config/main.xml");
}

// Runs once the configuration is loaded. That configuration has to declare the "global" scope, or
// the broadcast below throws.
void StartUpAir::startPreloader() {
    // The exchange empties dots_ as it hands the object over, so no reference to the removed child
    // is kept here.
    removeChild(std::exchange(dots_, nullptr));
    GooglePlayPurchaseAccessor::install(GooglePlayPurchaeService::instance());
    // Delivery is synchronous, so the listeners to the scene change have run before the scan
    // starts.
    broadcast("global", DataBusEvent("sceneChange", "preloaderScene"));
    logDebug("call scan");
    beanById<IDirectoryScaner>("directoryScaner")->scan();
}

} // namespace zoltary
