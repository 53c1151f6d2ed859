/*
 * Loads the settings record from the plain store and the guest password from the credential
 * storage, and writes both back. A change alters the record in memory and restarts a timer; the
 * timer, or flush() at exit, leads to write(), which first secures the password and then stores
 * the rest. protectedPassword_ remembers what the credential storage holds, so an unchanged
 * password is not written again.
 */
#include "tenura/config/GameSettings.h"

#include "platform/device/Application.h"
#include "platform/events/Errors.h"
#include "platform/storage/CredentialStore.h"

namespace zoltary {

namespace {

constexpr char PASSWORD_NAME[] = "guestPassword";

SharedDataModel fromJson(const Json& record) {
    return {.guestLogin = record["guestLogin"].asText(),
            .guestPassword = record["guestPassword"].asText(),
            .loginType = record["loginType"].asInt(),
            .isSoundOn = record["isSoundOn"].asBool(true),
            .isMusicOn = record["isMusicOn"].asBool(true),
            .locale = record["locale"].asText()};
}

Json toJson(const SharedDataModel& record) {
    return Json::Members{{"type", "SharedDataModel"},
                         {"guestLogin", record.guestLogin},
                         {"guestPassword", record.guestPassword},
                         {"loginType", record.loginType},
                         {"isSoundOn", record.isSoundOn},
                         {"isMusicOn", record.isMusicOn},
                         {"locale", record.locale}};
}

} // namespace

GameSettings& GameSettings::instance() {
    // Created on first use and never destroyed, so the reference stays valid even while other
    // static objects are torn down.
    static GameSettings& settings = *new GameSettings;
    return settings;
}

// Relies on store_ being declared before dataBase_, since members are initialised in the order of
// their declaration.
GameSettings::GameSettings() : dataBase_(fromJson(store_.get(MASTER_SETTINGS))) {
    if (!dataBase_.guestPassword.empty())
        write(); // An earlier installation left the password in the plain store.
    else if (!dataBase_.guestLogin.empty())
        dataBase_.guestPassword = protectedPassword_ = CredentialStore::instance().read(PASSWORD_NAME).secret;

    Application::instance().addEventListener(Application::EXITING, {this, &GameSettings::flush});
}

void GameSettings::flush() {
    // A timer that is not running means that no change is waiting.
    if (!saveTimer_.running())
        return;
    saveTimer_.stop();
    write();
}

void GameSettings::write() {
    // Works on a copy, so dataBase_ keeps the password for the running game when it is blanked for
    // the plain store.
    SharedDataModel plain = dataBase_;
    if (protectPassword()) {
        plain.guestPassword.clear();
    } else {
        // A login saved without its password would be refused for ever, so the stored account stays as it is.
        const SharedDataModel stored = fromJson(store_.get(MASTER_SETTINGS));
        // Only the account is taken back from the store; changes of language, sound and music are
        // still saved.
        plain.guestLogin = stored.guestLogin;
        plain.guestPassword = stored.guestPassword;
        logError("the guest password could not be stored");
    }
    store_.set(MASTER_SETTINGS, toJson(plain));
    store_.flush();
}

bool GameSettings::protectPassword() {
    if (dataBase_.guestPassword != protectedPassword_ &&
        !CredentialStore::instance().write(PASSWORD_NAME, dataBase_.guestPassword))
        return false;
    // Reached only if the password was unchanged or its write succeeded. After a failure the two
    // copies still differ, so the next write() tries again.
    protectedPassword_ = dataBase_.guestPassword;
    return true;
}

} // namespace zoltary
