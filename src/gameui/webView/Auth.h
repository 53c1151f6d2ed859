#pragma once

#include "gameui/webView/BaseWebView.h"

namespace zoltary {

class SpriteButton;

/// The social network's login page. It ends with a login among the launch values, or by its cancel button.
class Auth : public BaseWebView {
public:
    using BaseWebView::BaseWebView;

    void execute() override;

private:
    void manageViewPort() override;
    void onLocationChange(const LocationChangeEvent& event) override;
    /// Shows the browser's own error page, with the cancel button beside it.
    void onLoadError() override { pageLoaded(); }
    void pageLoaded() override;
    void destroy() override;
    void createCancelButton();

    std::shared_ptr<SpriteButton> cancelButton_;
};

} // namespace zoltary
