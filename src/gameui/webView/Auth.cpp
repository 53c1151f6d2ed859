#include "gameui/webView/Auth.h"

#include "gameui/webView/SocialLogin.h"
#include "gameui/webView/WebAddress.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "ui/Toolkit.h"

#include <utility>

namespace zoltary {
namespace {

constexpr std::string_view ANSWER_PAGE = "answer_auth.html";
constexpr std::string_view REFUSAL_PAGE = "answer_cancelAuth.html";
/// In screen pixels.
constexpr double BUTTON_GAP = 2;

/// The answer comes as a fragment, so its first key stands behind a "#".
WebAddress withBareKeys(WebAddress answer) {
    for (const auto& [key, value] : std::exchange(answer.query, {}))
        answer.query[key.find('#') == std::string::npos ? key : key.substr(1)] = value;
    return answer;
}

} // namespace

void Auth::execute() {
    BaseWebView::execute();
    const Settings& settings = Settings::instance();
    loadPage(withQuery(settings.facebookHost + "/login.php",
                       {{"skip_api_login", "1"},
                        {"api_key", settings.facebookAppId},
                        {"signed_next", "1"},
                        {"next", oauthDialog(percentEncoded(gamePage(ANSWER_PAGE) + tokenRequest()))},
                        {"cancel_uri", percentEncoded(refusalAt(gamePage(REFUSAL_PAGE)))},
                        {"display", "touch"}}));
}

void Auth::manageViewPort() {
    setSquareViewPort(stage().stageHeight());
    if (!cancelButton_)
        createCancelButton();
    cancelButton_->setPosition(webView().viewPort().right() + BUTTON_GAP,
                               stage().stageHeight() - cancelButton_->height() - BUTTON_GAP);
}

void Auth::createCancelButton() {
    cancelButton_ = make<SpriteButton>("game_chat_button", "CANCEL", boldFormat(15, 0x3F3F3F));
    cancelButton_->scaleBackground(0.9, 2.9);
    onPress(cancelButton_, {this, &Auth::giveUp});
}

void Auth::onLocationChange(const LocationChangeEvent& event) {
    const WebAddress page(event.location);
    if (page.isGamePage(ANSWER_PAGE)) {
        if (const auto login = SocialLogin::fromAnswer(withBareKeys(page))) {
            login->remember();
            exit();
        }
    } else if (!page.isGamePage(REFUSAL_PAGE)) {
        pageLoaded();
    }
}

void Auth::pageLoaded() {
    BaseWebView::pageLoaded();
    stage().addChild(cancelButton_)->setVisible(true);
}

void Auth::destroy() {
    stage().removeChild(cancelButton_);
    BaseWebView::destroy();
}

} // namespace zoltary
