#include "gameui/webView/BaseWebView.h"

#include "gameui/webView/WebAddress.h"
#include "platform/device/Random.h"
#include "platform/display/Stage.h"
#include "platform/events/Errors.h"

namespace zoltary {

BaseWebView::BaseWebView(std::shared_ptr<WebView> webView, Stage& stage)
    : webView_(std::move(webView)), stage_(&stage) {}

void BaseWebView::execute() {
    manageViewPort();
    webView_->addEventListener(LocationChangeEvent::LOCATION_CHANGE, {this, &BaseWebView::onLocationChange});
    webView_->addEventListener(ErrorEvent::ERROR, {this, &BaseWebView::noteError});
}

void BaseWebView::setSquareViewPort(double side) {
    webView_->setViewPort(
        {(stage_->stageWidth() - side) / 2, 0, side, std::min(side, stage_->stageHeight())});
}

void BaseWebView::loadPage(const std::string& pageURL) {
    loadedPage_ = withQuery(pageURL, {{"randomSeed", std::to_string(randomFraction())}});
    webView_->stop();
    webView_->loadUrl(loadedPage_);
}

void BaseWebView::onLocationChange(const LocationChangeEvent& event) {
    if (event.location == loadedPage_)
        pageLoaded();
}

void BaseWebView::noteError(const ErrorEvent& event) {
    // Only the number: an address may carry an access token.
    logDebug("Web view error " + std::to_string(event.errorId));
    onLoadError();
}

void BaseWebView::giveUp() {
    webView_->stop();
    exit();
}

void BaseWebView::pageLoaded() {
    webView_->attach();
    setApplicationVisible(false);
}

void BaseWebView::destroy() {
    webView_->detach();
    setApplicationVisible(true);
    webView_->removeEventListener(LocationChangeEvent::LOCATION_CHANGE,
                                  {this, &BaseWebView::onLocationChange});
    webView_->removeEventListener(ErrorEvent::ERROR, {this, &BaseWebView::noteError});
}

void BaseWebView::exit() {
    destroy();
    dispatchEvent(Event::COMPLETE);
}

void BaseWebView::setApplicationVisible(bool visible) {
    for (const auto& child : stage_->children())
        child->setVisible(visible);
}

void SilentWebView::loadSilently(const std::string& pageURL) {
    deadline_.restart();
    loadPage(pageURL);
    pageLoaded();
}

void SilentWebView::destroy() {
    deadline_.stop();
    BaseWebView::destroy();
}

} // namespace zoltary
