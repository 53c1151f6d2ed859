/*
 * Holds one web view and a table of flows keyed by class name. initialize() must run before
 * addWebViews(), which dereferences the stage.
 */
#include "gameui/webView/StageWebViewController.h"

#include "platform/display/Stage.h"

namespace zoltary {

StageWebViewController& StageWebViewController::intance() {
    static StageWebViewController& controller = *new StageWebViewController;
    return controller;
}

void StageWebViewController::initialize(std::shared_ptr<WebView> stageWebView, Stage& stage) {
    stageWebView_ = std::move(stageWebView);
    stage_ = &stage;
}

void StageWebViewController::addWebView(std::shared_ptr<BaseWebView> webView) {
    // typeid on this reference names the object's own class, not BaseWebView, which is the name
    // getWebView<Flow>() looks up.
    const BaseWebView& flow = *webView;
    flows_[simpleTypeName(typeid(flow))] = std::move(webView);
}

Link<BaseWebView> StageWebViewController::getWebView(std::string_view clazz) const {
    const auto found = flows_.find(clazz);
    return found == flows_.end() ? nullptr : found->second.get();
}

} // namespace zoltary
