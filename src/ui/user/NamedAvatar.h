#pragma once

#include "ui/components/UIComponent.h"

namespace zoltary {

class Label;
class PlayerAvatarView;
class UserData;

/// A user's picture with the short name under it. It is the target of every press on it.
class NamedAvatar : public UIComponent {
public:
    void show(std::shared_ptr<UserData> user, bool isShowStatus, bool noBorder = false);

    std::shared_ptr<UserData> userData;
    std::shared_ptr<Label> nameLabel;

protected:
    void createChildren() override;
    void layoutChildren() override;

private:
    std::shared_ptr<PlayerAvatarView> avatarView_;
};

} // namespace zoltary
