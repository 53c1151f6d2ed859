#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class UserData;

/// Asks which friend a present is for.
class PresentFriendsView : public UIComponent {
public:
    /// A UserDataEvent with the chosen friend.
    static constexpr std::string_view USER_SELECT = "onUserSelect";

    void show(const UserData& user);
    void close() { removeFromParent(); }

protected:
    void createChildren() override;

private:
    std::shared_ptr<UIComponent> avatars_;
};

} // namespace zoltary
