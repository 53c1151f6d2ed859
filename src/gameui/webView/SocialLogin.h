#pragma once

#include <optional>
#include <string>

namespace zoltary {

struct WebAddress;

/// Who is logged in to the social network. It is kept among the launch values.
struct SocialLogin {
    /// Absent unless the answer page names both the user and the token.
    static std::optional<SocialLogin> fromAnswer(const WebAddress& answer);

    static std::optional<SocialLogin> current();
    void remember() const;
    static void forget();

    std::string userId;
    std::string token;
};

/// The social network's dialog that grants a token. `redirect` is already percent-encoded.
std::string oauthDialog(const std::string& redirect);
/// What follows a return page in the address of that dialog.
std::string tokenRequest();
/// The page with the query that the social network adds when the player refuses.
std::string refusalAt(const std::string& page);

} // namespace zoltary
