/*
 * Builds the address of the invitation dialog, with the message and two return addresses in its
 * query, and then follows the view's location. At the dialog, on the desktop or the mobile host,
 * the view is shown; any other address ends the flow. show() stores the message first, because
 * execute() reads it.
 */
#include "gameui/webView/InviteFriends.h"

#include "gameui/webView/SocialLogin.h"
#include "gameui/webView/WebAddress.h"
#include "platform/device/Settings.h"

namespace zoltary {
namespace {

std::string requestDialog() {
    return Settings::instance().facebookHost + "/dialog/apprequests";
}

std::string mobileRequestDialog() {
    return Settings::instance().facebookMobileHost + "/v2.2/dialog/app_requests";
}

} // namespace

void InviteFriends::show(std::string message) {
    message_ = std::move(message);
    execute();
}

void InviteFriends::execute() {
    BaseWebView::execute();
    const Settings& settings = Settings::instance();
    const std::string returnPage = settings.webServerBaseUrl + "/game01/index_test.html";
    // The return page is encoded here as redirect_uri and once more with the whole of next below,
    // so a "/" becomes "%2F" and then "%252F".
    const std::string next = oauthDialog(percentEncoded(returnPage)) + tokenRequest();
    loadPage(withQuery(requestDialog(), {{"app_id", settings.facebookAppId},
                                         {"e2e", "%7B%7D"},
                                         {"display", "popup"},
                                         {"frictionless", "false"},
                                         {"message", percentEncoded(message_)},
                                         {"signed_next", "1"},
                                         {"next", percentEncoded(next)},
                                         {"cancel_uri", percentEncoded(refusalAt(returnPage))}}));
}

void InviteFriends::onLocationChange(const LocationChangeEvent& event) {
    const std::string address = WebAddress(event.location).address;
    const auto isAt = [&](const std::string& dialog) { return address.find(dialog) != std::string::npos; };
    if (isAt(requestDialog()) || isAt(mobileRequestDialog()))
        pageLoaded();
    else
        exit();
}

} // namespace zoltary
