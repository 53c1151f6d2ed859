#include "gameui/lobbyscene/view/SettingsMini.h"

#include "platform/display/Stage.h"
#include "tenura/soundLib/SoundManager.h"
#include "ui/Toolkit.h"

namespace zoltary {

void SettingsMini::createChildren() {
    const auto fullScreen = addComponent(make<BgSpriteButton>("buttonObserve"));
    onPress(fullScreen, {this, [] { Stage::instance().setFullScreen(!Stage::instance().isFullScreen()); }});

    const auto sound = addComponent(make<BgSpriteButton>("sound_button_bg"));
    const auto showSound = [icon = sound->background](bool on) { icon->gotoAndStop(on ? 1 : 2); };
    showSound(SoundManager::isntance().isOn());
    onPress(sound, {this, [showSound] { showSound(SoundManager::isntance().switchSound()); }});

    placeRightOf(sound, fullScreen, 5);
    setSize(sound->right(), fullScreen->height());
}

} // namespace zoltary
