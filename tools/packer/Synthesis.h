#pragma once

#include <vector>

namespace packer {

inline constexpr int SAMPLE_RATE = 44100;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// An instrument. Times are in seconds.
struct Voice {
    struct Partial {
        double ratio; ///< Its frequency over the note's.
        double level;
    };

    std::vector<Partial> partials;
    /// The level of a hiss centred on the note's pitch.
    double noise = 0;
    double attack = 0;
    /// How long the first partial takes to fall to 1/e; higher ones die sooner.
    double decay = 0;
    double release = 0;
    /// How many semitones the pitch slides over the note.
    double glide = 0;
};

/// Starts and ends at zero, so that notes can be mixed without a click.
Samples playNote(const Voice& voice, double hertz, double seconds);

/// Adds the sound of a room. The tail of a loop rings on into its beginning.
void addReverb(Samples& samples, double level, bool isLoop);

void fadeOut(Samples& samples, double seconds);

void normalise(Samples& samples, double peak);

} // namespace packer
