#pragma once

#include <map>
#include <string>
#include <variant>

namespace zoltary {

/// The launch values of the process.
struct FlashVars {
    using Value = std::variant<bool, std::string>;

    /// "mobile" and "version"; after a social login also "facebookLogin", "fb_user_id" and "token".
    static inline std::map<std::string, Value, std::less<>> vars;
    static inline bool isGuest = false;

    /// False and empty for a key that is missing or holds the other kind.
    static bool flag(std::string_view key);
    static std::string text(std::string_view key);

    static bool isMobile() { return flag("mobile"); }
    static std::string version() { return vars.contains("version") ? text("version") : "0"; }
};

} // namespace zoltary
