/*
 * Plays sounds and one music stream through SDL_mixer. load() decodes data into samples held by an
 * Effect; play() skips the offset, finds a free channel and gives the rest to a Voice, while
 * stream() gives a music file to the Voice of the music channel. A Voice controls its channel
 * while it has a source. The next Voice there takes the channel over, and voices_ keeps the source
 * alive until then or until close().
 */
#include "platform/audio/Mixer.h"

#include "platform/device/Application.h"
#include "platform/events/Errors.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace zoltary {
namespace {

constexpr int SAMPLE_RATE = 44100;
/// 16-bit stereo.
constexpr int FRAME_SIZE = 4;
/// 23 ms, so that a click is heard with its press.
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNEL_COUNT = 32;
constexpr int MUSIC_CHANNEL = -1;

/// The sound drivers write a dozen lines to standard error about every device that they do not find.
bool openDeviceQuietly() {
    // Standard error is redirected for the whole process while the drivers start, and put back
    // from this copy.
    const int standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    // Set before SDL starts, so that it leaves SIGINT and SIGTERM to the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0;
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return opened;
}

} // namespace

class Mixer::Voice : public SoundChannel {
public:
    Voice(Mixer& mixer, int channel, double volume) : mixer_(mixer), channel_(channel), volume_(volume) {}

    void stop() override {
        if (!holdsChannel())
            return;
        if (channel_ == MUSIC_CHANNEL)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(channel_);
    }

    double volume() const override { return volume_; }

    void setVolume(double volume) override {
        volume_ = volume;
        if (!holdsChannel())
            return;
        // The clamp applies to the product: a volume of 0.8 under a global 0.5 gives 0.4 of 128,
        // rounded to 51.
        const int level = std::lround(std::clamp(volume * mixer_.globalVolume(), 0.0, 1.0) * MIX_MAX_VOLUME);
        if (channel_ == MUSIC_CHANNEL)
            Mix_VolumeMusic(level);
        else
            Mix_Volume(channel_, level);
    }

    /// Takes the channel from the voice that had it.
    static std::shared_ptr<Voice> start(Mixer& mixer, int channel, double volume,
                                        std::shared_ptr<void> source) {
        const auto voice = std::make_shared<Voice>(mixer, channel, volume);
        // For music this also ends the earlier stream, since freeing it halts it before the new
        // one starts.
        if (const auto previous = std::exchange(mixer.voices_[channel], voice))
            previous->release();
        voice->source_ = std::move(source);
        // Must follow the source, without which setVolume() would not reach the channel, and its
        // last level would remain.
        voice->setVolume(volume);
        return voice;
    }

    void release() { source_.reset(); }

private:
    bool holdsChannel() const { return source_ != nullptr; }

    Mixer& mixer_;
    int channel_;
    double volume_;
    std::shared_ptr<void> source_;
};

class Mixer::Effect : public Sound {
public:
    Effect(Mixer& mixer, Mix_Chunk* samples) : mixer_(mixer), samples_(samples, Mix_FreeChunk) {}

    double length() const override {
        // alen counts bytes: 176400 of them, at 4 for each of 44100 frames a second, last 1000 ms.
        // A sound without samples reads as 1.
        return std::max(1.0, samples_ ? samples_->alen * 1000.0 / (FRAME_SIZE * SAMPLE_RATE) : 0);
    }

    std::shared_ptr<SoundChannel> play(double offset, int loops, double volume) override {
        return mixer_.play(samples_, offset, loops, volume);
    }

private:
    Mixer& mixer_;
    std::shared_ptr<Mix_Chunk> samples_;
};

Mixer::Mixer() : open_(openDeviceQuietly()) {
    if (!open_) {
        logDebug(std::string("no sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    Application::instance().addEventListener(Application::EXITING, {this, &Mixer::close});
}

std::shared_ptr<Sound> Mixer::load(const std::string& name, const Bytes& encoded) {
    Mix_Chunk* samples = nullptr;
    if (open_) {
        // The 1 makes SDL close the reader. Decoding writes to new memory, so encoded need not
        // outlive the call.
        samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1);
        if (!samples)
            logError("cannot decode the sound " + name + ": " + SDL_GetError());
    }
    return std::make_shared<Effect>(*this, samples);
}

std::shared_ptr<SoundChannel> Mixer::play(const std::shared_ptr<Mix_Chunk>& samples, double offset, int loops,
                                          double volume) {
    // When all channels are busy the new sound stays silent, and none that plays is cut short.
    const int channel = open_ && samples ? Mix_GroupAvailable(-1) : -1;
    // Rounded down to whole frames, so that left and right stay paired: 10 ms is 441 frames, or
    // 1764 bytes.
    const double skipped = std::floor(std::max(0.0, offset) * SAMPLE_RATE / 1000) * FRAME_SIZE;
    // The channel is tested first, since it is -1 when there are no samples to read alen from. The
    // silent voice may then carry MUSIC_CHANNEL's number, but without a source it does not touch
    // the music.
    if (channel < 0 || skipped >= samples->alen)
        return std::make_shared<Voice>(*this, channel, volume);

    const auto start = static_cast<Uint32>(skipped);
    // This chunk points into the samples without copying them. Its deleter holds them, so they
    // last even if the Effect goes while the channel plays.
    const std::shared_ptr<Mix_Chunk> rest(Mix_QuickLoad_RAW(samples->abuf + start, samples->alen - start),
                                          [samples](Mix_Chunk* view) { Mix_FreeChunk(view); });
    const auto voice = Voice::start(*this, channel, volume, rest);
    // SDL counts the repeats after the first playing here, so 3 becomes 2; Mix_PlayMusic() takes
    // the number of playings instead.
    Mix_PlayChannel(channel, rest.get(), std::max(1, loops) - 1);
    return voice;
}

std::shared_ptr<SoundChannel> Mixer::stream(const std::string& relativePath, int loops, double volume) {
    Mix_Music* music =
        open_ ? Mix_LoadMUS(Application::instance().applicationFile(relativePath).c_str()) : nullptr;
    // A file that does not load leaves the earlier stream playing.
    if (!music)
        return nullptr;
    const auto voice =
        Voice::start(*this, MUSIC_CHANNEL, volume, std::shared_ptr<Mix_Music>(music, Mix_FreeMusic));
    return Mix_PlayMusic(music, std::max(1, loops)) == 0 ? voice : nullptr;
}

void Mixer::setGlobalVolume(double volume) {
    Audio::setGlobalVolume(volume);
    for (const auto& [channel, voice] : voices_)
        voice->setVolume(voice->volume());
}

void Mixer::close() {
    // Comes before the mixer closes, since freeing the music needs it open. With open_ false,
    // later sounds are silent and stream() gives null.
    for (const auto& [channel, voice] : voices_)
        voice->release();
    open_ = false;
    Mix_CloseAudio();
    SDL_Quit();
}

} // namespace zoltary
