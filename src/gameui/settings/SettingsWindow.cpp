#include "gameui/settings/SettingsWindow.h"

#include "core/ioc/Context.h"
#include "core/net/BytePacket.h"
#include "core/net/ConnectionManager.h"
#include "gameui/settings/AvatarSettingsView.h"
#include "tenura/soundLib/SoundController.h"
#include "tenura/soundLib/SoundManager.h"
#include "tenura/user/OtherUserDataParser.h"
#include "tenura/user/UserDataManager.h"
#include "ui/Toolkit.h"
#include "ui/controls/CheckBoxWithLabel.h"
#include "ui/controls/IconSpriteButton.h"

namespace zoltary {
namespace {

constexpr const char* LOCALES[] = {"tr_TR", "en_EN", "fr_FR", "de_DE", "es_ES", "jp_JP", "kr_KR"};

constexpr uint32_t INK = 0x5A3512;
/// Clears the rim of the window's ground.
constexpr double MARGIN = 18;
constexpr double GAP = 5;
constexpr double FLAG_SCALE = 2.65;

/// The icon shows the state; the label names what a press does.
void showSwitch(IconSpriteButton& button, bool isOn, std::string_view turnOffKey,
                std::string_view turnOnKey) {
    button.icon->gotoAndStop(isOn ? 1 : 2);
    button.setLabel(textKey(isOn ? turnOffKey : turnOnKey));
}

} // namespace

void SettingsWindow::describeClass(ClassBuilder<SettingsWindow>& type) {
    type.injected(&SettingsWindow::connectionManager).injected(&SettingsWindow::avatarPacket, "avatarPacket");
}

void SettingsWindow::createChildren() {
    setSize(650, 400);
    addChild(createSymbol("settings_window_bg", width(), height()));

    avatarPicker_ = addComponent(make<AvatarSettingsView>());
    placeIn(avatarPicker_, area(), Anchor::TOP, MARGIN);
    isUseAvatar_ = addComponent(
        make<CheckBoxWithLabel>(styles().getStyle("checkBoxWithLabelStyle"), textKey("isUseAvatar")));
    isUseAvatar_->setScale(2);
    isUseAvatar_->setTextColor(INK);
    addHeader();

    soundButton_ = addSwitch("sound_button_bg", [] { SoundManager::isntance().switchSound(); });
    musicButton_ = addSwitch("melody_button_bg", [] { SoundController::instance().turnMusic(); });
    placeColumn({musicButton_, soundButton_}, GAP, inset(area(), MARGIN), Anchor::BOTTOM);
    addLanguageButtons(musicButton_->y() - GAP);
    addCloseButton(*this);
}

void SettingsWindow::addHeader() {
    const auto icon = addChild(createSymbol("settings_button_bg"));
    placeIn(icon, area(), Anchor::TOP_LEFT, MARGIN);
    const double left = icon->right() + 2;
    addChild(boldLabel(textKey("settingsWindowHeader"), 26, INK))
        ->keepIn({left, icon->y(), avatarPicker_->x() - GAP - left, icon->height()}, Anchor::LEFT);
}

std::shared_ptr<IconSpriteButton> SettingsWindow::addSwitch(const std::string& icon,
                                                            std::function<void()> flip) {
    auto button = addComponent(make<IconSpriteButton>("game_chat_button", icon, "", boldFormat(20, INK)));
    button->scaleBackground(2, 3);
    onPress(button, {this, [this, flip = std::move(flip)] {
                         flip();
                         removeFromParent();
                     }});
    return button;
}

void SettingsWindow::addLanguageButtons(double bottom) {
    std::vector<NodeRef> row;
    for (const std::string locale : LOCALES) {
        const auto button = addComponent(make<BgSpriteButton>(locale + "_icon"));
        button->setScale(FLAG_SCALE);
        onPress(button, {this, [locale] { Texts::instance().switchLanguage(locale); }});
        row.emplace_back(button);
    }
    placeRow(row, GAP, {0, 0, width(), bottom}, Anchor::BOTTOM);
}

void SettingsWindow::initialize() {
    avatarPicker_->addEventListener(Event::COMPLETE, {this, &SettingsWindow::applyAvatarChoice});
    isUseAvatar_->addEventListener(Event::CHANGE, {this, &SettingsWindow::applyAvatarChoice});
    // The other scene's window may have flipped a switch since this one was last shown.
    addEventListener(ADDED_TO_STAGE, {this, &SettingsWindow::showSwitches});
    onLocaleChange({this, &SettingsWindow::onResize});
}

void SettingsWindow::layoutChildren() {
    placeBelow(isUseAvatar_, avatarPicker_, 20);
}

void SettingsWindow::show() {
    const UserData& user = userData_->localUser();
    avatarPicker_->showAvatar(user.avatarIndex);
    isUseAvatar_->setSelected(user.isUseAvatar);
}

void SettingsWindow::showSwitches() {
    showSwitch(*soundButton_, SoundManager::isntance().isOn(), "soundOff", "soundOn");
    showSwitch(*musicButton_, SoundController::instance().isOn(), "musicOff", "musicOn");
}

void SettingsWindow::applyAvatarChoice() {
    if (!connectionManager)
        inject(*this);
    UserData& user = userData_->localUser();
    user.isUseAvatar = isUseAvatar_->selected();
    if (user.isUseAvatar)
        user.avatarIndex = avatarPicker_->currentAvatarIndex;
    user.photo = nullptr;
    OtherUserDataParser::loadPhoto(user);

    avatarPacket->input = {user.avatarIndex, user.isUseAvatar ? 1 : 0};
    connectionManager->send(*avatarPacket);
    broadcast("game", "updateUserInfo");
}

} // namespace zoltary
