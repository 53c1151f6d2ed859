/*
 * Drops the stored login at once, then silently loads the page that closes the session, and ends
 * when the answer page comes.
 */
#include "gameui/webView/LogOut.h"

#include "gameui/webView/SocialLogin.h"
#include "gameui/webView/WebAddress.h"

namespace zoltary {

void LogOut::execute() {
    SocialLogin::forget();
    SilentWebView::execute();
    loadSilently(gamePage("close_session.html"));
}

void LogOut::manageViewPort() {
    webView().setViewPort({});
}

void LogOut::onLocationChange(const LocationChangeEvent& event) {
    manageViewPort();
    if (WebAddress(event.location).isGamePage("answer_logout.html"))
        exit();
}

} // namespace zoltary
