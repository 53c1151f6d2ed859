#pragma once

#include "gameui/webView/BaseWebView.h"

namespace zoltary {

/// Ends the social login. The client forgets it even when the web server does not answer.
class LogOut : public SilentWebView {
public:
    using SilentWebView::SilentWebView;

    void execute() override;

private:
    void manageViewPort() override;
    void onLocationChange(const LocationChangeEvent& event) override;
};

} // namespace zoltary
