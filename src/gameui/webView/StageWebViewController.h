#pragma once

#include "gameui/webView/BaseWebView.h"
#include "platform/events/Errors.h"

namespace zoltary {

/// Keeps the one web view and the flows that share it.
class StageWebViewController {
public:
    static StageWebViewController& intance();

    void initialize(std::shared_ptr<WebView> stageWebView, Stage& stage);

    /// Registers the flow under the name of its class, in place of an earlier one.
    void addWebView(std::shared_ptr<BaseWebView> webView);
    /// Makes one flow of each class over the shared web view, and registers it.
    template <class... Flows>
    void addWebViews() {
        (addWebView(make<Flows>(stageWebView_, *stage_)), ...);
    }

    Link<BaseWebView> getWebView(std::string_view clazz) const;
    template <class Flow>
    Link<Flow> getWebView() const {
        return dynamic_cast<Flow*>(getWebView(simpleTypeName(typeid(Flow))).get());
    }

private:
    StageWebViewController() = default;

    std::shared_ptr<WebView> stageWebView_;
    Link<Stage> stage_;
    std::map<std::string, std::shared_ptr<BaseWebView>, std::less<>> flows_;
};

} // namespace zoltary
