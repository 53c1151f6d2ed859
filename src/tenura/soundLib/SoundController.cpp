/*
 * Starts the ambient music and switches it by volume alone, so a channel that has started keeps
 * running while the switch is off.
 */
#include "tenura/soundLib/SoundController.h"

#include "tenura/config/GameSettings.h"
#include "tenura/soundLib/Music.h"

namespace zoltary {

SoundController& SoundController::instance() {
    static SoundController& controller = *new SoundController;
    return controller;
}

SoundController::SoundController() : isOn_(GameSettings::instance().dataBase().isMusicOn) {}

void SoundController::playAmbient() {
    channel_ = Music{"/sound/ambient.mp3", volume()}.play();
}

void SoundController::turnMusic() {
    isOn_ = !isOn_;
    GameSettings::instance().updateField(&SharedDataModel::isMusicOn, isOn_);
    // Before playAmbient() there is no channel; that call takes its volume from the switch itself.
    if (channel_)
        channel_->setVolume(volume());
}

} // namespace zoltary
