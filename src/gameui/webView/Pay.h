#pragma once

#include "gameui/webView/BaseWebView.h"

namespace zoltary {

/// The social network's payment page for one product.
class Pay : public BaseWebView {
public:
    using BaseWebView::BaseWebView;

    void show(const std::string& product);

private:
    void manageViewPort() override { setSquareViewPort(DIALOG_SIZE); }
    void onLocationChange(const LocationChangeEvent& event) override;
};

} // namespace zoltary
