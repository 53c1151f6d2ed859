#pragma once

#include "platform/events/Event.h"
#include "tenura/user/UserData.h"

namespace zoltary {

/// Names a user. As SHOW_PROFILE_PAGE on "game" it asks the current scene for his profile window.
class UserDataEvent : public Event {
public:
    static constexpr std::string_view SHOW_PROFILE_PAGE = "showProfilePage";

    UserDataEvent(std::string_view type, std::shared_ptr<UserData> userData, bool bubbles = false)
        : Event(type, bubbles), userData(std::move(userData)) {}

    std::shared_ptr<UserData> userData;
};

/// The type of the plain event on "game" that says this user's record changed.
inline std::string updateUserEventType(int32_t userId) {
    return "updateUser" + std::to_string(userId);
}

} // namespace zoltary
