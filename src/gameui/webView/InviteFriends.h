#pragma once

#include "gameui/webView/BaseWebView.h"

namespace zoltary {

/// The social network's invitation dialog. It is over as soon as the web view leaves the dialog.
class InviteFriends : public BaseWebView {
public:
    using BaseWebView::BaseWebView;

    void show(std::string message);
    void execute() override;

private:
    void manageViewPort() override { setSquareViewPort(DIALOG_SIZE); }
    void onLocationChange(const LocationChangeEvent& event) override;

    std::string message_;
};

} // namespace zoltary
