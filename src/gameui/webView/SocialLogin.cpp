/*
 * Moves a login between the query of an answer page, the struct and three entries of
 * FlashVars::vars, the state that the flows share. fromAnswer() reads the query, remember() writes
 * the entries and current() reads them back. The free functions build parts of the login dialog's
 * address.
 */
#include "gameui/webView/SocialLogin.h"

#include "core/utils/FlashVars.h"
#include "gameui/webView/WebAddress.h"
#include "platform/device/Settings.h"

namespace zoltary {
namespace {

constexpr const char* LOGGED_IN = "facebookLogin";
constexpr const char* USER_ID = "fb_user_id";
constexpr const char* TOKEN = "token";

} // namespace

std::optional<SocialLogin> SocialLogin::fromAnswer(const WebAddress& answer) {
    const auto userId = answer.query.find("userID");
    const auto token = answer.query.find("accessToken");
    if (userId == answer.query.end() || token == answer.query.end())
        return {};
    return SocialLogin{userId->second, token->second};
}

std::optional<SocialLogin> SocialLogin::current() {
    // The flag alone decides; a user or token without it does not count as a login.
    if (!FlashVars::flag(LOGGED_IN))
        return {};
    return SocialLogin{FlashVars::text(USER_ID), FlashVars::text(TOKEN)};
}

void SocialLogin::remember() const {
    FlashVars::vars[LOGGED_IN] = true;
    FlashVars::vars[USER_ID] = userId;
    FlashVars::vars[TOKEN] = token;
}

void SocialLogin::forget() {
    for (const char* key : {LOGGED_IN, USER_ID, TOKEN})
        FlashVars::vars.erase(key);
}

std::string oauthDialog(const std::string& redirect) {
    return withQuery(Settings::instance().facebookHost + "/v2.2/dialog/oauth", {{"redirect_uri", redirect}});
}

std::string tokenRequest() {
    // Begins with "&" because it follows an address whose query already holds redirect_uri.
    return "&response_type=token&client_id=" + Settings::instance().facebookAppId + "&ret=login";
}

std::string refusalAt(const std::string& page) {
    return page + "?error=access_denied&error_code=200&error_description=Permissions+error"
                  "&error_reason=user_denied#_=_";
}

} // namespace zoltary
