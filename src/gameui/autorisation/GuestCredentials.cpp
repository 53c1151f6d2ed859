#include "gameui/autorisation/GuestCredentials.h"

#include "platform/device/Random.h"
#include "platform/text/Utf.h"
#include "tenura/config/GameSettings.h"

namespace zoltary {
namespace {

constexpr std::string_view LOGIN_PREFIX = "MİSAFİR ";
constexpr int LOGIN_CHARACTERS = 20;
constexpr int PASSWORD_CHARACTERS = 30;
constexpr size_t SHORTEST_LOGIN = 27;

/// Three characters in ten are digits, from 0 to 8; the others are capitals.
std::string randomText(int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char>(secureRandomBelow(10) < 3 ? '0' + secureRandomBelow(9)
                                                            : 'A' + secureRandomBelow(26));
    return text;
}

/// False for the logins of earlier releases, which were short or held the word "guest".
bool isKept(std::string_view login) {
    return utf16Length(login) >= SHORTEST_LOGIN && toLowerCase(login).find("guest") == std::string::npos;
}

} // namespace

GuestCredentials GuestCredentials::obtain() {
    GameSettings& settings = GameSettings::instance();
    const SharedDataModel& stored = settings.dataBase();
    bool isNew = false;
    while (!isKept(stored.guestLogin)) {
        settings.updateField(&SharedDataModel::guestLogin,
                             std::string(LOGIN_PREFIX) + randomText(LOGIN_CHARACTERS));
        settings.updateField(&SharedDataModel::guestPassword, randomText(PASSWORD_CHARACTERS));
        isNew = true;
    }
    // The server makes the account at its first login: a client ended before the usual delay would lose it.
    if (isNew)
        settings.flush();
    return {stored.guestLogin, stored.guestPassword};
}

} // namespace zoltary
