/*
 * Turns tables of voices, sounds and notes into finished samples. The voices are read first; then
 * each row of the list creates a sound of fixed length, and the phrases in its notes are mixed
 * into it. Reverb, fade and level follow once all the notes are in. Faults in a cell are thrown as
 * std::invalid_argument and gain the table's path in forEachRow().
 */
#include "Score.h"

#include "Files.h"
#include "Table.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

using Voices = std::map<QString, Voice>;

/// The share of a sound that is not a loop over which its reverb is faded away.
constexpr double FADE_SHARE = 0.2;

double number(const Parameters& row, const QString& column) {
    // The column's name is the expression and the row supplies its value, so a missing column is
    // reported as an unknown parameter.
    return evaluate(column, row);
}

QStringList words(const QString& cell) {
    return cell.split(' ', Qt::SkipEmptyParts);
}

/// "A4" is 440 Hz; "F#5" and "Bb3" are a semitone off their letters.
double hertz(const QString& pitch) {
    static const QRegularExpression PITCH(R"(^([A-G])([#b]?)(\d)$)");
    const auto match = PITCH.match(pitch);
    if (!match.hasMatch())
        throw std::invalid_argument("unknown pitch " + pitch.toStdString());
    // A letter's place in the string is its semitone above C, with the spaces standing for the
    // black keys: C is 0, F is 5, A is 9.
    const int semitone = QString("C D EF G A B").indexOf(match.captured(1)) + (match.captured(2) == "#") -
                         (match.captured(2) == "b");
    // For "F#5" the semitone is 6, so the exponent is -3/12 + 1 = 0.75 and the result about 740
    // Hz.
    return 440 * std::exp2((semitone - 9) / 12.0 + match.captured(3).toInt() - 4);
}

/// Hands each row of a table to `use`, and blames the table for a cell that makes no sense.
template <class Use>
void forEachRow(const QString& path, Use use) {
    // A SourceError is no std::invalid_argument and passes through, so a fault in the notes is not
    // blamed on the list that is being read around them.
    try {
        std::ranges::for_each(readTable(path), use);
    } catch (const std::invalid_argument& error) {
        throw SourceError(path, error.what());
    }
}

Voices readVoices(const QString& path) {
    Voices voices;
    forEachRow(path, [&](const Parameters& row) {
        Voice& voice = voices[row["name"]] = {.noise = number(row, "noise"),
                                              .attack = number(row, "attack"),
                                              .decay = number(row, "decay"),
                                              .release = number(row, "release"),
                                              .glide = number(row, "glide")};
        // Each pair is split at its colon, "2:0.5" into 2 and 0.5. Without a colon the second half
        // is empty, which evaluate() refuses.
        for (const QString& pair : words(row["partials"]))
            voice.partials.push_back(
                {evaluate(pair.section(':', 0, 0), {}), evaluate(pair.section(':', 1), {})});
        // Playing a note divides by these times.
        if (std::min({voice.attack, voice.decay, voice.release}) <= 0)
            throw std::invalid_argument("attack, decay and release must be above 0");
    });
    return voices;
}

void mixPhrase(Samples& sound, const Parameters& phrase, const Voices& voices, double beat, bool isLoop) {
    const auto voice = voices.find(phrase["voice"]);
    if (voice == voices.end())
        throw std::invalid_argument("unknown voice " + phrase["voice"].toStdString());

    const double gain = number(phrase, "gain");
    const QStringList pitches = words(phrase["pitches"]);
    for (qsizetype index = 0; index < pitches.size(); ++index) {
        // A rest makes no sound but still takes up its step.
        if (pitches[index] == "-")
            continue;
        // With "at" 4 and "step" 0.5 the third pitch starts on beat 5, which is 3 seconds in when
        // a beat lasts 0.6.
        const double beats = number(phrase, "at") + index * number(phrase, "step");
        std::size_t at = std::lround(beats * beat * SAMPLE_RATE);
        const Samples note = playNote(voice->second, hertz(pitches[index]), number(phrase, "length") * beat);
        if (!isLoop && at + note.size() > sound.size())
            throw std::invalid_argument(pitches[index].toStdString() + " lasts beyond the end of the sound");
        // In a loop, a note that runs past the end goes on at the start, where it is heard when
        // the track comes round.
        for (const float sample : note)
            sound[at++ % sound.size()] += gain * sample;
    }
}

} // namespace

std::map<QString, Samples> playScores(const QString& folder, const QString& list) {
    const Voices voices = readVoices(folder + "/voices.table");
    std::map<QString, Samples> sounds;
    forEachRow(folder + '/' + list, [&](const Parameters& row) {
        const double beat = number(row, "beat");
        const double seconds = number(row, "beats") * beat;
        const bool isLoop = row["loop"] == "yes";

        // At least one sample, because mixPhrase() takes remainders by the length.
        Samples& sound = sounds[row["name"]] = Samples(std::max(1L, std::lround(seconds * SAMPLE_RATE)));
        forEachRow(folder + '/' + row["name"] + ".notes",
                   [&](const Parameters& phrase) { mixPhrase(sound, phrase, voices, beat, isLoop); });
        // The order matters: the reverb adds no length, so the fade must come after it to soften
        // the cut, and the level is set last because both steps change the peak.
        addReverb(sound, number(row, "reverb"), isLoop);
        if (!isLoop)
            fadeOut(sound, seconds * FADE_SHARE);
        normalise(sound, number(row, "peak"));
    });
    return sounds;
}

} // namespace packer
