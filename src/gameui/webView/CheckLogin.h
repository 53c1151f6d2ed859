#pragma once

#include "gameui/webView/BaseWebView.h"

namespace zoltary {

/// Finds out whether the player is still logged in to the social network. No answer counts as no.
class CheckLogin : public SilentWebView {
public:
    using SilentWebView::SilentWebView;

    void execute() override;

    bool isLogin = false;

private:
    void onLocationChange(const LocationChangeEvent& event) override;
};

} // namespace zoltary
