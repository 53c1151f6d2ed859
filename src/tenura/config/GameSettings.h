#pragma once

#include "platform/storage/LocalStore.h"
#include "platform/time/Timer.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace zoltary {

/// The choices that belong to the device.
struct SharedDataModel {
    std::string guestLogin;
    /// Stored in the protected credential storage, never in the plain store.
    std::string guestPassword;
    int32_t loginType = 0;
    bool isSoundOn = true;
    bool isMusicOn = true;
    std::string locale;
};

/// Keeps the settings record, and writes it shortly after the last change or when the application ends.
class GameSettings : public Object {
public:
    static constexpr std::string_view MASTER_SETTINGS = "materSettings";

    static GameSettings& instance();

    const SharedDataModel& dataBase() const { return dataBase_; }

    /// As in updateField(&SharedDataModel::locale, "tr_TR").
    template <class Value>
    void updateField(Value SharedDataModel::*field, std::type_identity_t<Value> value) {
        dataBase_.*field = std::move(value);
        save();
    }

    void save() { saveTimer_.restart(); }
    /// Writes a pending change without waiting any longer.
    void flush();
    /// Has nothing to do: the record is read once, at creation.
    void restore() {}

private:
    static constexpr double SAVE_DELAY = 500;

    GameSettings();
    void write();
    bool protectPassword();

    LocalStore store_{"zoltary"};
    SharedDataModel dataBase_;
    /// What the credential storage holds.
    std::string protectedPassword_;
    Timer saveTimer_{Timer::Mode::Once, SAVE_DELAY, {this, &GameSettings::write}};
};

} // namespace zoltary
