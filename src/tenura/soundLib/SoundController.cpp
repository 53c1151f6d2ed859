#include "tenura/soundLib/SoundController.h"

#include "platform/audio/Audio.h"
#include "tenura/config/GameSettings.h"

namespace zoltary {

SoundController& SoundController::instance() {
    static SoundController& controller = *new SoundController;
    return controller;
}

SoundController::SoundController() : isOn_(GameSettings::instance().dataBase().isMusicOn) {}

void SoundController::playAmbient() {
    constexpr int LOOPS = 99999;
    channel_ = Audio::instance().stream("/sound/ambient.mp3", LOOPS, volume());
}

void SoundController::turnMusic() {
    isOn_ = !isOn_;
    GameSettings::instance().updateField(&SharedDataModel::isMusicOn, isOn_);
    if (channel_)
        channel_->setVolume(volume());
}

} // namespace zoltary
