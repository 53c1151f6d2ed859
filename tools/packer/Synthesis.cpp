#include "Synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace packer {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// Rises smoothly from 0 at `position` 0 to 1 at `position` 1 and beyond.
double ramp(double position) {
    return position >= 1 ? 1 : position * position * (3 - 2 * position);
}

/// The factor for each sample that makes a level fall to 1/e in `seconds`.
double fallPerSample(double seconds) {
    return std::exp(-1 / (seconds * SAMPLE_RATE));
}

/// The note's pitch at each sample, in radians per sample.
std::vector<double> pitchCurve(double hertz, double glide, std::size_t length) {
    std::vector<double> pitches(length);
    const double slide = std::exp2(glide / 12 / length);
    std::ranges::generate(pitches,
                          [&, pitch = TURN * hertz / SAMPLE_RATE]() mutable { return pitch *= slide; });
    return pitches;
}

void addPartial(Samples& note, const std::vector<double>& pitches, Voice::Partial partial, double decay) {
    const double fall = fallPerSample(decay / std::sqrt(partial.ratio));
    double phase = 0;
    for (std::size_t at = 0; at < note.size(); ++at) {
        note[at] += partial.level * std::sin(phase);
        phase += pitches[at] * partial.ratio;
        partial.level *= fall;
    }
}

/// White noise through a state-variable band-pass filter. The fixed seed makes every build the same.
void addNoise(Samples& note, const std::vector<double>& pitches, double level, double decay) {
    constexpr double DAMPING = 0.7;
    const double fall = fallPerSample(decay);
    std::minstd_rand random;
    double low = 0;
    double band = 0;
    for (std::size_t at = 0; at < note.size(); ++at) {
        const double white = 2.0 * random() / random.max() - 1;
        low += pitches[at] * band;
        band += pitches[at] * (white - low - DAMPING * band);
        note[at] += level * band;
        level *= fall;
    }
}

/// A delay line that feeds back into itself, duller each time round.
class Echo {
public:
    explicit Echo(std::size_t delay) : line_(delay), feedback_(std::pow(fallPerSample(DECAY), delay)) {}

    double next(double input) {
        const double output = line_[at_];
        dulled_ += (output - dulled_) * BRIGHTNESS;
        line_[at_] = input + dulled_ * feedback_;
        at_ = (at_ + 1) % line_.size();
        return output;
    }

private:
    static constexpr double DECAY = 0.22; // seconds
    static constexpr double BRIGHTNESS = 0.5;

    std::vector<double> line_;
    double feedback_;
    double dulled_ = 0;
    std::size_t at_ = 0;
};

} // namespace

Samples playNote(const Voice& voice, double hertz, double seconds) {
    Samples note(std::lround(seconds * SAMPLE_RATE));
    const std::vector<double> pitches = pitchCurve(hertz, voice.glide, note.size());
    for (const Voice::Partial& partial : voice.partials)
        addPartial(note, pitches, partial, voice.decay);
    if (voice.noise > 0)
        addNoise(note, pitches, voice.noise, voice.decay);

    for (std::size_t at = 0; at < note.size(); ++at)
        note[at] *= ramp(at / (voice.attack * SAMPLE_RATE));
    fadeOut(note, voice.release);
    return note;
}

void addReverb(Samples& samples, double level, bool isLoop) {
    // Prime lengths, so that the echoes never pile up on one pitch.
    std::array echoes{Echo(1307), Echo(1637), Echo(1931), Echo(2311), Echo(2767), Echo(3331)};
    const auto room = [&](double input) {
        double sum = 0;
        for (Echo& echo : echoes)
            sum += echo.next(input);
        return sum / echoes.size();
    };
    if (isLoop)
        std::ranges::for_each(samples, room);
    for (float& sample : samples)
        sample += level * room(sample);
}

void fadeOut(Samples& samples, double seconds) {
    for (std::size_t left = 0; left < samples.size(); ++left)
        samples.rbegin()[left] *= ramp(left / (seconds * SAMPLE_RATE));
}

void normalise(Samples& samples, double peak) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double gain = peak / std::max(-lowest, highest);
    for (float& sample : samples)
        sample *= gain;
}

} // namespace packer
