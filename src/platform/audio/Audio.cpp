/*
 * Gives out the replacement if one is set, and otherwise a Mixer, which opens the device on first
 * use.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"

namespace zoltary {
namespace {

Audio* replacement = nullptr;

} // namespace

Audio& Audio::instance() {
    if (replacement)
        return *replacement;
    static Audio& device = *new Mixer;
    return device;
}

void Audio::setInstance(Audio* audio) {
    replacement = audio;
}

} // namespace zoltary
