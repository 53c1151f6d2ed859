/*
 * Listens to the mixer by having SDL write its output to a file instead of a device. The test
 * sound is constant, so the newest sample in that file shows the sum of the volumes now playing. A
 * change can take a while to reach the file, so hears() polls for the expected level.
 */
#include "platform/audio/Audio.h"

#include "support/PlatformTest.h"

#include <cmath>
#include <cstring>

namespace zoltary {
namespace {

/// A WAV file of 16-bit mono at 44,100 Hz in which every sample is 0x4040.
Bytes steadyTone(int milliseconds) {
    // 700 ms make 30870 samples of two bytes, or 61740 bytes.
    const uint32_t size = 44100 * milliseconds / 1000 * 2;
    Bytes file;
    // Words go out with the lowest byte first, as WAV requires.
    const auto put = [&file](std::string_view tag, std::initializer_list<uint32_t> words) {
        file.insert(file.end(), tag.begin(), tag.end());
        for (const uint32_t word : words)
            for (int shift = 0; shift < 32; shift += 8)
                file.push_back(word >> shift & 0xFF);
    };
    put("RIFF", {36 + size});
    // Two 16-bit fields share a word, the first in the low half: format 1 with one channel, and
    // later two bytes per frame with 16 bits per sample.
    put("WAVEfmt ", {16, 0x0001'0001, 44100, 88200, 0x0010'0002});
    put("data", {size});
    file.insert(file.end(), size, 0x40);
    return file;
}

class AudioTest : public PlatformTest {
protected:
    AudioTest() {
        // SDL reads these when audio is opened, so they must be set before a test first asks for
        // it.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", dataFolder.file("heard").c_str(), 1);
    }

    /// Waits until the newest sample is that share of the tone's level.
    bool hears(double share) {
        return waitUntil([&] {
            const std::string heard = dataFolder.read("heard");
            // Matches none of the levels asked for, so an empty file counts as not heard yet.
            int16_t sample = INT16_MIN;
            // The file may be read in the middle of a write; an odd last byte is left out so that
            // the two bytes taken belong to one sample.
            if (heard.size() >= sizeof sample)
                std::memcpy(&sample, &heard[(heard.size() & ~size_t{1}) - sizeof sample], sizeof sample);
            return std::abs(sample - share * 0x4040) < 4;
        });
    }
};

TEST_F(AudioTest, MixesSoundsAndTheStreamUnderTheGlobalVolume) {
    Audio& audio = Audio::instance();
    const auto sound = audio.load("tone", steadyTone(700));
    EXPECT_DOUBLE_EQ(sound->length(), 700);
    const auto first = sound->play(0, 999, 0.5);
    EXPECT_TRUE(hears(0.5));
    first->stop();
    EXPECT_TRUE(hears(0));

    // The channel has passed to another sound, which the old handle must leave alone.
    sound->play(100, 999, 0.25);
    first->stop();
    first->setVolume(1);
    EXPECT_TRUE(hears(0.25));

    dataFolder.write("sound/ambient.wav", toText(steadyTone(700)));
    application.setApplicationFolder(dataFolder.path());
    EXPECT_EQ(audio.stream("/sound/missing.mp3", 1, 1), nullptr);
    // Started at volume 0 and then raised to 0.5, the stream adds to the sound still playing at
    // 0.25, which makes 0.75.
    audio.stream("/sound/ambient.wav", 999, 0)->setVolume(0.5);
    EXPECT_TRUE(hears(0.75));
    audio.setGlobalVolume(0);
    EXPECT_TRUE(hears(0));
    // The single volumes survive the global silence, so the old mix returns.
    audio.setGlobalVolume(1);
    EXPECT_TRUE(hears(0.75));
}

TEST_F(AudioTest, NoDeviceMeansSilence) {
    // Replaces the driver set by the fixture. A sound must still know its length and give a handle
    // that can be stopped, while a stream gives null.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const auto sound = Audio::instance().load("tone", steadyTone(700));
    EXPECT_GT(sound->length(), 0);
    sound->play(0, 1, 1)->stop();
    EXPECT_EQ(Audio::instance().stream("/sound/ambient.mp3", 1, 1), nullptr);
}

} // namespace
} // namespace zoltary
