#pragma once

#include "platform/audio/Audio.h"
#include "support/Replacement.h"

#include <map>

namespace zoltary {

/// Keeps a record of what was played.
class FakeAudio : public Replacement<Audio> {
public:
    struct Playing : SoundChannel {
        void stop() override { stopped = true; }
        double volume() const override { return level; }
        void setVolume(double volume) override { level = volume; }

        /// The sound's name, or the path of a stream.
        std::string name;
        double offset = 0;
        int loops = 0;
        double level = 0;
        bool stopped = false;
    };

    std::shared_ptr<Sound> load(const std::string& name, const Bytes& encoded) override;
    std::shared_ptr<SoundChannel> stream(const std::string& relativePath, int loops, double volume) override;

    std::vector<std::string> playedNames() const;

    /// Sounds and streams, in the order of their starts.
    std::vector<std::shared_ptr<Playing>> played;
    /// In milliseconds, by name; a sound that is not listed lasts 1000.
    std::map<std::string, double> lengths;
    bool canStream = true;

private:
    class NamedSound;

    std::shared_ptr<SoundChannel> start(const std::string& name, double offset, int loops, double volume);
};

} // namespace zoltary
