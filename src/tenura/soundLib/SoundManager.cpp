/*
 * Plays short effects by id, each kept with its decoded sound, its latest channel and a cut-off
 * timer. A play while the switch is on loads the effect if needed, starts a channel and, given a
 * duration, arms the timer that ends it. Effects stay in the map once loaded, so later plays skip
 * the decoding.
 */
#include "tenura/soundLib/SoundManager.h"

#include "platform/audio/Audio.h"
#include "platform/events/Errors.h"
#include "platform/symbols/SymbolRegistry.h"
#include "platform/time/Timer.h"
#include "tenura/config/GameSettings.h"

#include <algorithm>

namespace zoltary {

struct SoundManager::Effect : Object {
    explicit Effect(std::shared_ptr<Sound> sound) : sound(std::move(sound)) {}

    void stop() {
        if (mostRecent)
            mostRecent->stop();
        mostRecent = nullptr;
    }

    std::shared_ptr<Sound> sound;
    std::shared_ptr<SoundChannel> mostRecent;
    // The delay of 0 is a placeholder: play() sets the real one before each start of the timer.
    Timer cutOff{Timer::Mode::Once, 0, {this, &Effect::stop}};
};

SoundManager& SoundManager::isntance() {
    // The object is never deleted, so code that runs during static destruction can still reach it.
    static SoundManager& manager = *new SoundManager;
    return manager;
}

SoundManager::SoundManager() : isOn_(GameSettings::instance().dataBase().isSoundOn) {}

SoundManager::~SoundManager() = default;

SoundManager::Effect* SoundManager::load(std::string_view id) {
    if (const auto found = effects_.find(id); found != effects_.end())
        return found->second.get();

    const std::string name(id);
    // A missing sound is not remembered, so the next call looks again and finds it once its
    // library has been read.
    if (!SymbolRegistry::instance().contains(name)) {
        logDebug("no sound " + name);
        return nullptr;
    }
    auto effect =
        std::make_unique<Effect>(Audio::instance().load(name, SymbolRegistry::instance().sound(name)));
    return effects_.emplace(name, std::move(effect)).first->second.get();
}

void SoundManager::play(std::string_view id, double offset, double duration, double volume, bool isStop) {
    Effect* effect = isOn_ ? load(id) : nullptr;
    if (!effect)
        return;
    // The pending cut-off goes too, or it could fire on the sound started below.
    if (isStop) {
        effect->cutOff.stop();
        effect->stop();
    }

    constexpr double MAX_LOOPS = 99999;
    const double length = effect->sound->length();
    // Enough whole loops to cover the duration; the timer trims the rest. A sound of 1000 with a
    // duration of 2500 gives 3.5, cut to 3 loops. The cap keeps the cast in range when the length
    // is tiny or 0.
    const int loops = length < duration ? static_cast<int>(std::min(duration / length + 1, MAX_LOOPS)) : 1;
    effect->mostRecent = effect->sound->play(offset, loops, volume);
    if (duration > 0) {
        effect->cutOff.setDelay(duration);
        effect->cutOff.restart();
    }
}

void SoundManager::stop(std::string_view id) {
    if (const auto found = effects_.find(id); found != effects_.end())
        found->second->stop();
}

void SoundManager::setOn(bool on) {
    GameSettings::instance().updateField(&SharedDataModel::isSoundOn, on);
    isOn_ = on;
}

bool SoundManager::switchSound() {
    setOn(!isOn_);
    if (!isOn_) {
        // setOn() only blocks later plays, so sounds already running are ended here.
        for (const auto& [id, effect] : effects_)
            effect->stop();
    }
    return isOn_;
}

} // namespace zoltary
