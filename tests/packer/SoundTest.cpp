/*
 * Plays small scores through playScores and measures the samples that come out. playTune writes
 * the voice, list and note tables for a tune of two half-second beats, so one second of sound, and
 * the tests then check its pitch by counting zero crossings, its peak and the join of its ends.
 */
#include "Sources.h"

#include "Score.h"

namespace packer {
namespace {

constexpr auto VOICES = "name | partials | noise | attack | decay | release | glide\n"
                        "sine | 1:1      | 0     | 0.01   | 9     | 0.01    | 0";

// The loop cell is the last in its row, so it can simply be appended.
Samples playTune(const QByteArray& loop, const QByteArray& phrase) {
    const Sources sources({
        {"voices.table", VOICES},
        {"list.table", "name | beat | beats | reverb | peak | loop\ntune | 0.5 | 2 | 0.3 | 0.5 | " + loop},
        {"tune.notes", "at | voice | pitches | step | length | gain\n" + phrase},
    });
    return playScores(sources.path(), "list.table").at("tune");
}

int risingCrossings(std::span<const float> samples) {
    int count = 0;
    for (std::size_t at = 1; at < samples.size(); ++at)
        count += samples[at - 1] < 0 && samples[at] >= 0;
    return count;
}

/// The last sample counts as the neighbour of the first.
float largestStep(const Samples& samples) {
    float largest = 0;
    for (std::size_t at = 0; at < samples.size(); ++at)
        largest = std::max(largest, std::abs(samples[at] - samples[(at + 1) % samples.size()]));
    return largest;
}

TEST(SoundTest, NotesSoundAtTheirPitchTimeAndPeak) {
    const Samples tune = playTune("no", "0 | sine | - F#4 | 1 | 1 | 1");

    ASSERT_EQ(std::ssize(tune), SAMPLE_RATE);
    // The dash is a rest of one beat, so F#4 starts at half a second and the first half stays
    // silent. At 370 Hz the other half second holds about 185 waves, each with one rising
    // crossing.
    EXPECT_EQ(risingCrossings(std::span(tune).first(SAMPLE_RATE / 2)), 0);
    EXPECT_NEAR(risingCrossings(std::span(tune).last(SAMPLE_RATE / 2)), 370 / 2, 1);
    EXPECT_FLOAT_EQ(std::max(std::ranges::max(tune), -std::ranges::min(tune)), 0.5);
    EXPECT_EQ(tune.back(), 0);
}

TEST(SoundTest, ANoteRingsOverTheSeamOfALoopWithoutAClick) {
    // Beat 1.37 is 0.685 s, and a beat of length takes the note to 1.185 s. In a loop the last
    // 0.185 s sounds at the start; without one the note is refused.
    const QByteArray phrase = "1.37 | sine | A2 | 0 | 1 | 1";
    const Samples tune = playTune("yes", phrase);

    // A sine of 110 Hz and height 0.5 moves at most 0.008 from sample to sample.
    EXPECT_LT(largestStep(tune), 0.009);
    EXPECT_GT(std::ranges::max(std::span(tune).first(SAMPLE_RATE / 10)), 0.3);
    EXPECT_THAT([&] { playTune("no", phrase); }, failsWith("tune.notes", "beyond the end"));
}

} // namespace
} // namespace packer
