/*
 * Plays sounds and streams without a device. Both routes end in start(), which records a Playing
 * and hands that same object to the caller as its channel, so a later stop() or setVolume() can be
 * seen through `played`.
 */
#include "support/FakeAudio.h"

namespace zoltary {

// Refers back to the FakeAudio that loaded it, so it must not be used once that one is gone.
class FakeAudio::NamedSound : public Sound {
public:
    NamedSound(FakeAudio& audio, std::string name) : audio_(audio), name_(std::move(name)) {}

    // Looked up at each call, so a test may still set the length after the sound was loaded.
    double length() const override { return audio_.lengths.contains(name_) ? audio_.lengths[name_] : 1000; }

    std::shared_ptr<SoundChannel> play(double offset, int loops, double volume) override {
        return audio_.start(name_, offset, loops, volume);
    }

private:
    FakeAudio& audio_;
    std::string name_;
};

std::shared_ptr<Sound> FakeAudio::load(const std::string& name, const Bytes&) {
    return std::make_shared<NamedSound>(*this, name);
}

std::shared_ptr<SoundChannel> FakeAudio::stream(const std::string& relativePath, int loops, double volume) {
    // A refused stream gives null and leaves no entry in `played`.
    return canStream ? start(relativePath, 0, loops, volume) : nullptr;
}

std::vector<std::string> FakeAudio::playedNames() const {
    std::vector<std::string> names;
    for (const auto& playing : played)
        names.push_back(playing->name);
    return names;
}

std::shared_ptr<SoundChannel> FakeAudio::start(const std::string& name, double offset, int loops,
                                               double volume) {
    const auto playing = played.emplace_back(std::make_shared<Playing>());
    playing->name = name;
    playing->offset = offset;
    playing->loops = loops;
    playing->level = volume;
    return playing;
}

} // namespace zoltary
