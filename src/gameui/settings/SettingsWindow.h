#pragma once

#include "core/ioc/ClassFwd.h"
#include "ui/components/UIComponent.h"

namespace zoltary {

class AvatarSettingsView;
class BytePacket;
class CheckBoxWithLabel;
class ConnectionManager;
class IconSpriteButton;
class UserDataManager;

/// Sound, music, language and the player's avatar. It takes itself off its holder when it is closed.
class SettingsWindow : public UIComponent {
public:
    static void describeClass(ClassBuilder<SettingsWindow>& type);

    explicit SettingsWindow(Link<UserDataManager> userData) : userData_(std::move(userData)) {}

    /// Fills the window from the player's record.
    void show();

    Link<ConnectionManager> connectionManager;
    Link<BytePacket> avatarPacket;

protected:
    void createChildren() override;
    void initialize() override;
    void layoutChildren() override;

private:
    std::shared_ptr<IconSpriteButton> addSwitch(const std::string& icon, std::function<void()> flip);
    void addHeader();
    void addLanguageButtons(double bottom);
    void showSwitches();
    void applyAvatarChoice();

    Link<UserDataManager> userData_;
    std::shared_ptr<AvatarSettingsView> avatarPicker_;
    std::shared_ptr<CheckBoxWithLabel> isUseAvatar_;
    std::shared_ptr<IconSpriteButton> musicButton_;
    std::shared_ptr<IconSpriteButton> soundButton_;
};

} // namespace zoltary
