/*
 * Loads the check page silently and turns its answer into isLogin and, on success, into the
 * remembered login.
 */
#include "gameui/webView/CheckLogin.h"

#include "core/utils/FlashVars.h"
#include "gameui/webView/SocialLogin.h"
#include "gameui/webView/WebAddress.h"

namespace zoltary {

void CheckLogin::execute() {
    isLogin = false;
    SilentWebView::execute();
    loadSilently(gamePage("check_login.html"));
}

void CheckLogin::onLocationChange(const LocationChangeEvent& event) {
    WebAddress answer(event.location);
    if (!answer.isGamePage("answer_checkLogin.html"))
        return;
    const auto login = SocialLogin::fromAnswer(answer);
    isLogin = login && answer.query["isLogin"] != "false";
    if (isLogin) {
        // Replaces all the earlier launch values, so it must come before remember(), which adds
        // the login.
        FlashVars::vars = {{"mobile", true}};
        login->remember();
    }
    exit();
}

} // namespace zoltary
