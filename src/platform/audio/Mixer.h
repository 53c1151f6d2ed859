#pragma once

// For the platform's own sources only.

#include "platform/audio/Audio.h"
#include "platform/events/Object.h"

#include <map>

struct Mix_Chunk;

namespace zoltary {

/// The device's loudspeaker, through SDL's mixer. It lives to the end of the process.
class Mixer : public Audio, public Object {
public:
    Mixer();

    std::shared_ptr<Sound> load(const std::string& name, const Bytes& encoded) override;
    std::shared_ptr<SoundChannel> stream(const std::string& relativePath, int loops, double volume) override;
    void setGlobalVolume(double volume) override;

private:
    class Effect;
    class Voice;

    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Mix_Chunk>& samples, double offset, int loops,
                                       double volume);
    void close();

    bool open_ = false;
    /// The last voice of each of SDL's channels, which keeps alive what the channel reads from.
    std::map<int, std::shared_ptr<Voice>> voices_;
};

} // namespace zoltary
