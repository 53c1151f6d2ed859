#pragma once

#include "platform/events/Link.h"
#include "platform/time/Timer.h"
#include "platform/web/WebView.h"

namespace zoltary {

class Stage;

/// One use of the shared web view: it loads a page, watches where the view goes and sends Event::COMPLETE
/// when it is over. Flows do not coordinate, so start one at a time.
class BaseWebView : public EventSource {
public:
    BaseWebView(std::shared_ptr<WebView> webView, Stage& stage);

    virtual void execute();

protected:
    /// The side of a dialog's viewport, in screen pixels.
    static constexpr double DIALOG_SIZE = 760;

    virtual void manageViewPort() {}
    /// A square at the top of the screen, centred, and never higher than the screen.
    void setSquareViewPort(double side);
    void loadPage(const std::string& pageURL);

    virtual void onLocationChange(const LocationChangeEvent& event);
    /// Ends the flow, since a page that did not load offers the player no way back.
    virtual void onLoadError() { giveUp(); }

    /// Shows the web view in place of the application.
    virtual void pageLoaded();
    virtual void destroy();
    void exit();
    /// Ends the flow before its answer has come.
    void giveUp();

    WebView& webView() const { return *webView_; }
    Stage& stage() const { return *stage_; }

private:
    void noteError(const ErrorEvent& event);
    void setApplicationVisible(bool visible);

    std::shared_ptr<WebView> webView_;
    Link<Stage> stage_;
    std::string loadedPage_;
};

/// A flow that asks nothing of the player. It hides the application from the start, and so waits only so
/// long.
class SilentWebView : public BaseWebView {
public:
    static constexpr double TIME_LIMIT = 10'000;

    using BaseWebView::BaseWebView;

protected:
    void loadSilently(const std::string& pageURL);
    void destroy() override;

private:
    Timer deadline_{Timer::Mode::Once, TIME_LIMIT, {this, &SilentWebView::giveUp}};
};

} // namespace zoltary
