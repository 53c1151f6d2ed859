#pragma once

#include "platform/io/Bytes.h"

#include <memory>

namespace zoltary {

/// One playing of a sound. It plays on when nobody holds it. Volumes run from 0 to 1.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void stop() = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
};

/// A short sound, held in memory.
class Sound {
public:
    virtual ~Sound() = default;

    /// In milliseconds; always above 0.
    virtual double length() const = 0;
    /// Plays from `offset` milliseconds on, `loops` times in all. Never null, even when nothing can be heard.
    virtual std::shared_ptr<SoundChannel> play(double offset, int loops, double volume) = 0;
};

/// The loudspeaker. A device without one is silent; nothing fails.
class Audio {
public:
    static Audio& instance();
    /// Does not own. With null, the device's loudspeaker is used again.
    static void setInstance(Audio* audio);

    virtual ~Audio() = default;

    /// From WAV or MP3 data. Never null: what cannot be decoded is reported by its name and stays silent.
    virtual std::shared_ptr<Sound> load(const std::string& name, const Bytes& encoded) = 0;
    /// Streams an MP3 file of the application folder in place of the last one. Null when it cannot start.
    virtual std::shared_ptr<SoundChannel> stream(const std::string& relativePath, int loops,
                                                 double volume) = 0;

    /// Multiplies the volume of everything that plays, now or later.
    double globalVolume() const { return globalVolume_; }
    virtual void setGlobalVolume(double volume) { globalVolume_ = volume; }

private:
    double globalVolume_ = 1;
};

} // namespace zoltary
