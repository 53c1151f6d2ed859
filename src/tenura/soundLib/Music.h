#pragma once

#include "platform/audio/Audio.h"

#include <string>

namespace zoltary {

/// One streamed track.
struct Music {
    /// Loops for longer than anybody listens. Null when the track cannot start.
    std::shared_ptr<SoundChannel> play() const {
        constexpr int LOOPS = 99999;
        return Audio::instance().stream(url, LOOPS, volume);
    }

    std::string url;
    double volume = 0.03;
};

} // namespace zoltary
