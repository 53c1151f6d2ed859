/*
 * Packs mono samples into a WAV or an MP3 file in memory. The WAV is built from the inside out,
 * since each chunk states the size of its content. For the MP3, the encoder is configured, fed in
 * one go and flushed, and its tag is then written over the first frame.
 */
#include "SoundFiles.h"

#include <QtEndian>

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace packer {
namespace {

constexpr int MP3_KILOBITS_PER_SECOND = 96;

template <class Number>
QByteArray littleEndian(qsizetype value) {
    QByteArray bytes(sizeof(Number), 0);
    qToLittleEndian(Number(value), bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray& name, const QByteArray& content) {
    // The name must have four characters. Everything stored here has an even length, so the pad
    // byte that RIFF asks for after odd content is not needed.
    return name + littleEndian<quint32>(content.size()) + content;
}

int checked(int result) {
    // The encoder's calls return a negative number on failure; from the two that encode, any other
    // result is the count of bytes written.
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    return result;
}

} // namespace

QByteArray encodeWav(const Samples& samples) {
    constexpr int PCM = 1;
    constexpr int CHANNELS = 1;
    constexpr int SAMPLE_BYTES = sizeof(qint16);
    // The order of the fields is fixed: format, channels, samples per second, bytes per second,
    // bytes per frame, bits per sample. With one channel, a frame is one sample.
    const QByteArray format = littleEndian<quint16>(PCM) + littleEndian<quint16>(CHANNELS) +
                              littleEndian<quint32>(SAMPLE_RATE) +
                              littleEndian<quint32>(SAMPLE_RATE * SAMPLE_BYTES) +
                              littleEndian<quint16>(SAMPLE_BYTES) + littleEndian<quint16>(SAMPLE_BYTES * 8);
    QByteArray data;
    // Samples must lie between -1 and 1 to fit in 16 bits; 0.5 becomes 16384.
    for (const float sample : samples)
        data += littleEndian<qint16>(std::lround(sample * INT16_MAX));
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

QByteArray encodeMp3(const Samples& samples) {
    // The owner closes the encoder even when checked() throws.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), lame_close);
    const lame_t encoder = owner.get();
    lame_set_num_channels(encoder, 1);
    lame_set_in_samplerate(encoder, SAMPLE_RATE);
    lame_set_out_samplerate(encoder, SAMPLE_RATE);
    lame_set_brate(encoder, MP3_KILOBITS_PER_SECOND);
    // Takes over the settings above, so they must all be made before it.
    checked(lame_init_params(encoder));

    // The worst case, as the encoder's manual gives it.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 7200);
    int size = checked(lame_encode_buffer_ieee_float(encoder, samples.data(), samples.data(), samples.size(),
                                                     bytes.data(), bytes.size()));
    // The encoder holds back its last samples until flushed, and these bytes must follow those
    // already written.
    size += checked(lame_encode_flush(encoder, bytes.data() + size, bytes.size() - size));
    // The encoder has left its first frame empty for this.
    lame_get_lametag_frame(encoder, bytes.data(), size);
    // The buffer has room for the worst case, so only the part that was filled is returned.
    return {reinterpret_cast<const char*>(bytes.data()), size};
}

} // namespace packer
