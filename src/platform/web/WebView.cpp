/*
 * Drives the shared Browser for one view and turns its callbacks into events. Each loadUrl() makes
 * a new load_ whose lifetime the callbacks watch, so the notices of an earlier load fall silent.
 * Before the first load, the view port and attachment are only remembered.
 */
#include "platform/web/WebView.h"

#include "platform/time/Clock.h"
#include "platform/web/Browser.h"

namespace zoltary {

void WebView::loadUrl(const std::string& url) {
    used_ = true;
    load_.emplace();
    // Comes before load(), which may report a refused address at once.
    listenToBrowser();
    place();
    Browser::instance().load(url);
}

void WebView::stop() {
    load_.reset();
    if (used_)
        Browser::instance().stop();
}

void WebView::setViewPort(const Rect& viewPort) {
    viewPort_ = viewPort;
    place();
}

void WebView::attach() {
    attached_ = true;
    place();
}

void WebView::detach() {
    attached_ = false;
    place();
}

void WebView::listenToBrowser() {
    // Checks twice, when the browser reports and when the clock delivers, since stop() or another
    // load may come in between.
    const auto later = [this, load = load_->lifetime()](const auto& event) {
        if (load.expired())
            return;
        callLater(0, {this, [this, load, event] {
                          if (!load.expired())
                              dispatchEvent(event);
                      }});
    };
    Browser& browser = Browser::instance();
    browser.onLocation = [later](const std::string& location) { later(LocationChangeEvent(location)); };
    browser.onLoaded = [later] { later(Event(Event::COMPLETE)); };
    browser.onFailure = [later](const std::string& reason, int code) {
        later(ErrorEvent(ErrorEvent::ERROR, reason, code));
    };
}

void WebView::place() const {
    if (used_)
        Browser::instance().place(viewPort_, attached_);
}

} // namespace zoltary
