#include "AssetWriters.hpp"
#include "AudioBuffer.hpp"
#include "Effects.hpp"
#include "Instruments.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr unsigned int sampleRate = 44100;

/// A note of a score, in beats (quarter notes).
struct ScoreNote
{
    double beat;
    double beats;
    int key;
};

/// Beats to seconds, with an optional ritardando: from `slowFromBeat` on,
/// every beat is longer than the one before by `slowing` of the first.
struct Tempo
{
    double secondsPerBeat;
    double slowFromBeat = std::numeric_limits<double>::infinity();
    double slowing = 0.0;

    double seconds(double beat) const
    {
        const double slowBeats = std::max(0.0, beat - slowFromBeat);
        return secondsPerBeat * (beat + slowing * slowBeats * slowBeats / 2.0);
    }
};

/// Pitch class of a note letter with its accidental ("F#", "Bb"), and where the name goes on.
int pitchClass(const std::string& name, std::size_t& next)
{
    static constexpr std::array<int, 7> letters{9, 11, 0, 2, 4, 5, 7}; // A to G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::logic_error("bad note name " + name);
    int pitch = letters[static_cast<std::size_t>(name[0] - 'A')];
    next = 1;
    if (next < name.size() && (name[next] == '#' || name[next] == 'b'))
        pitch += name[next++] == '#' ? 1 : -1;
    return (pitch + 12) % 12;
}

/// "C5" to its MIDI key (middle C is C4, key 60).
int noteKey(const std::string& name)
{
    std::size_t next = 0;
    const int pitch = pitchClass(name, next);
    return pitch + 12 * (std::stoi(name.substr(next)) + 1);
}

/// Reads a melody written one bar per string, as "name/eighths" tokens
/// ("F#5/2"), "r/eighths" for a rest and "~/eighths" to hold the last note on.
std::vector<ScoreNote> parseMelody(const std::vector<std::string>& bars, int eighthsPerBar)
{
    std::vector<ScoreNote> notes;
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
    {
        std::istringstream tokens(bars[bar]);
        std::string token;
        int eighth = 0;
        while (tokens >> token)
        {
            const std::size_t slash = token.find('/');
            const int length = std::stoi(token.substr(slash + 1));
            const std::string name = token.substr(0, slash);
            const double beat = (static_cast<double>(bar) * eighthsPerBar + eighth) / 2.0;
            if (name == "~")
                notes.back().beats += length / 2.0;
            else if (name != "r")
                notes.push_back({beat, length / 2.0, noteKey(name)});
            eighth += length;
        }
        if (eighth != eighthsPerBar)
            throw std::logic_error("bar " + std::to_string(bar + 1) + " does not fill its time: " + bars[bar]);
    }
    return notes;
}

/// The pitch classes of a chord symbol ("G", "Em", "D7", "Fmaj7"), root first.
std::vector<int> chordPitches(const std::string& symbol)
{
    std::size_t next = 0;
    const int root = pitchClass(symbol, next);
    const std::string quality = symbol.substr(next);
    std::vector<int> intervals;
    if (quality.empty())
        intervals = {0, 4, 7};
    else if (quality == "m")
        intervals = {0, 3, 7};
    else if (quality == "7")
        intervals = {0, 4, 7, 10};
    else if (quality == "m7")
        intervals = {0, 3, 7, 10};
    else if (quality == "maj7")
        intervals = {0, 4, 7, 11};
    else
        throw std::logic_error("bad chord " + symbol);
    for (int& interval : intervals)
        interval = (root + interval) % 12;
    return intervals;
}

/// Each pitch class at its key nearest to `centre`, low to high: a close voicing
/// that moves little from chord to chord.
std::vector<int> voicing(const std::vector<int>& pitches, int centre)
{
    std::vector<int> keys;
    for (int pitch : pitches)
    {
        const int below = centre - 6;
        keys.push_back(below + ((pitch - below) % 12 + 12) % 12);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

/// The bass key of a chord's root, between E2 and D#3.
int bassKey(const std::vector<int>& pitches)
{
    return voicing({pitches[0]}, 46)[0];
}

/// Mixes a melody into the canvas with `play`, accenting the notes on strong beats.
template <typename Instrument>
void playMelody(AudioBuffer& canvas, const std::vector<ScoreNote>& notes, const Tempo& tempo, int beatsPerBar,
                float velocity, float pan, Instrument play)
{
    for (const ScoreNote& note : notes)
    {
        const double start = tempo.seconds(note.beat);
        const double length = 0.92 * (tempo.seconds(note.beat + note.beats) - start);
        const bool downbeat = std::fmod(note.beat, beatsPerBar) == 0.0;
        play(canvas, Note{start, length, note.key, velocity * (downbeat ? 1.f : 0.88f), pan});
    }
}

// "Morning": the game's music, in F major, 4/4. Sixteen bars that end on the
// dominant, so the loop leads back into its own start.
void writeMorning(const std::string& path)
{
    const std::vector<std::string> chords{"F",  "Am", "Bb", "C", "F",  "Am", "Gm", "C7",
                                          "Dm", "Am", "Bb", "F", "Gm", "Am", "Bb", "C7"};
    const std::vector<std::string> melody{
        "C5/2 A4/1 C5/1 F5/3 E5/1", "E5/2 D5/1 C5/1 A4/4",      "D5/2 F5/1 D5/1 Bb4/2 C5/2", "C5/3 Bb4/1 A4/2 G4/2",
        "A4/2 C5/2 F5/2 A5/2",      "G5/2 E5/1 C5/1 E5/4",      "D5/2 Bb4/1 D5/1 G5/3 F5/1", "E5/4 r/2 C5/1 D5/1",
        "F5/3 E5/1 D5/2 A4/2",      "C5/3 D5/1 E5/4",           "F5/2 D5/2 Bb4/2 D5/2",      "C5/6 A4/1 C5/1",
        "Bb4/3 A4/1 G4/2 Bb4/2",    "A4/2 C5/2 E5/3 D5/1",      "D5/2 C5/1 Bb4/1 D5/2 F5/2", "E5/3 F5/1 E5/2 D5/2"};
    static constexpr std::array<int, 8> arpeggio{0, 1, 2, 3, 2, 1, 2, 1};
    const Tempo tempo{60.0 / 92.0};
    constexpr int beatsPerBar = 4;

    AudioBuffer canvas(sampleRate, 2, tempo.seconds(static_cast<double>(chords.size()) * beatsPerBar), true);
    for (std::size_t bar = 0; bar < chords.size(); ++bar)
    {
        const double barBeat = static_cast<double>(bar) * beatsPerBar;
        const auto at = [&](double eighths) { return tempo.seconds(barBeat + eighths / 2.0); };
        const std::vector<int> pitches = chordPitches(chords[bar]);
        const std::vector<int> padKeys = voicing(pitches, 60);
        for (std::size_t i = 0; i < padKeys.size(); ++i)
            instruments::pad(canvas, {at(0), at(8) - at(0), padKeys[i], 0.8f, -0.5f + static_cast<float>(i % 3) * 0.5f});

        std::vector<int> harp = voicing({pitches[0], pitches[1], pitches[2]}, 64);
        harp.push_back(harp[0] + 12);
        for (std::size_t e = 0; e < arpeggio.size(); ++e)
            instruments::pluck(canvas, {at(static_cast<double>(e)), at(e + 1.5) - at(static_cast<double>(e)),
                                        harp[static_cast<std::size_t>(arpeggio[e])], e % 2 == 0 ? 0.6f : 0.45f, 0.35f});

        const int root = bassKey(pitches);
        const int fifth = root + 7;
        instruments::bass(canvas, {at(0), at(3) - at(0), root, 0.9f, 0.f});
        instruments::bass(canvas, {at(3), at(4) - at(3), root, 0.6f, 0.f});
        instruments::bass(canvas, {at(4), at(8) - at(4), fifth, 0.75f, 0.f});

        instruments::kick(canvas, at(0), 0.7f);
        instruments::kick(canvas, at(4), 0.5f);
        for (int e = 0; e < 8; ++e)
            instruments::shaker(canvas, at(e), e % 2 == 1 ? 0.8f : 0.45f, 0.45f,
                                static_cast<unsigned int>(bar * 8 + static_cast<std::size_t>(e)));
    }
    playMelody(canvas, parseMelody(melody, 8), tempo, beatsPerBar, 0.85f, -0.15f, instruments::electricPiano);

    effects::reverb(canvas, 1.6, 0.22f);
    effects::removeDc(canvas);
    canvas.normalise(0.8f);
    canvas.save(path);
}

/// A section of the title waltz: one chord and one bar of melody per bar.
struct Section
{
    std::vector<std::string> chords;
    std::vector<std::string> melody;
    float celesta;  ///< Level of the celesta that doubles the flute an octave up.
};

// "Zarrow and friends": the title waltz in G major, 3/4, played once. An
// introduction, the theme twice, a middle part, the theme again and a coda that
// slows down into a held tonic chord.
void writeTitleMusic(const std::string& path)
{
    const Section intro{{"G", "Em", "C", "D7"}, {"r/6", "r/6", "r/6", "r/4 G4/1 A4/1"}, 0.f};
    const Section theme{{"G", "G", "C", "G", "Em", "Am", "D", "D7"},
                        {"B4/2 C5/2 D5/2", "G5/4 D5/2", "E5/4 C5/2", "D5/6", "G5/2 F#5/2 E5/2", "E5/2 D5/2 C5/2",
                         "A4/2 B4/2 C5/2", "D5/2 E5/2 F#5/2"},
                        0.25f};
    const Section answer{{"G", "G", "C", "G", "Em", "Am", "D7", "G"},
                         {"G5/4 D5/2", "B4/2 C5/2 D5/2", "E5/4 G5/2", "D5/4 B4/2", "E5/2 D5/2 B4/2", "C5/2 E5/2 A4/2",
                          "F#4/2 A4/2 C5/2", "B4/4 D5/2"},
                         0.25f};
    const Section middle{{"C", "D", "Bm", "Em", "C", "G", "Am", "D7"},
                         {"G5/4 E5/2", "F#5/4 D5/2", "D5/2 F#5/2 B5/2", "G5/4 E5/2", "C5/2 E5/2 G5/2", "B5/4 G5/2",
                          "A5/2 E5/2 C5/2", "D5/2 E5/2 F#5/2"},
                         0.45f};
    const Section coda{{"C", "D7", "G", "G"}, {"E5/2 G5/2 E5/2", "D5/2 F#5/2 A5/2", "G5/6", "~/6"}, 0.35f};
    const std::array<const Section*, 6> form{&intro, &theme, &answer, &middle, &answer, &coda};

    std::vector<std::string> chords;
    std::vector<std::string> melody;
    std::vector<float> celestaLevels;
    for (const Section* section : form)
    {
        chords.insert(chords.end(), section->chords.begin(), section->chords.end());
        melody.insert(melody.end(), section->melody.begin(), section->melody.end());
        celestaLevels.insert(celestaLevels.end(), section->chords.size(), section->celesta);
    }

    constexpr int beatsPerBar = 3;
    const double totalBeats = static_cast<double>(chords.size()) * beatsPerBar;
    // The coda slows until its last beat lasts 1.6 beats of the opening tempo.
    const double slowFrom = totalBeats - static_cast<double>(coda.chords.size()) * beatsPerBar;
    const Tempo tempo{60.0 / 138.0, slowFrom, 0.6 / (totalBeats - slowFrom)};
    // The last chord and melody note are held on past the bar, then ring out.
    const double fermataBeats = 2.0;
    const double ringSeconds = 3.5;
    AudioBuffer canvas(sampleRate, 2, tempo.seconds(totalBeats + fermataBeats) + ringSeconds, false);

    // The waltz accompaniment: bass on one, chords on two and three; the last
    // two bars hold one rolled tonic chord instead.
    const std::size_t heldBars = 2;
    for (std::size_t bar = 0; bar + heldBars < chords.size(); ++bar)
    {
        const double barBeat = static_cast<double>(bar) * beatsPerBar;
        const auto at = [&](double beats) { return tempo.seconds(barBeat + beats); };
        const std::vector<int> pitches = chordPitches(chords[bar]);
        const int root = bassKey(pitches);
        const int bassNote = bar % 2 == 0 ? root : voicing({pitches[2]}, 44)[0];
        instruments::bass(canvas, {at(0), 0.9 * (at(1) - at(0)), bassNote, 0.85f, 0.f});
        for (int beat = 1; beat < beatsPerBar; ++beat)
            for (int key : voicing(pitches, 63))
                instruments::electricPiano(canvas, {at(beat), 0.55 * (at(beat + 1) - at(beat)), key,
                                                    beat == 1 ? 0.42f : 0.34f, 0.25f});
        for (int key : voicing({pitches[0], pitches[1], pitches[2]}, 58))
            instruments::pad(canvas, {at(0), at(beatsPerBar) - at(0), key, 0.7f, -0.3f});
        if (bar >= intro.chords.size())
            instruments::kick(canvas, at(0), 0.35f);
        for (int beat = 1; beat < beatsPerBar; ++beat)
            instruments::shaker(canvas, at(beat), 0.5f, -0.4f, static_cast<unsigned int>(bar * 3 + 1000) + beat);
    }
    const double heldStart = tempo.seconds(totalBeats - heldBars * beatsPerBar);
    const double heldLength = tempo.seconds(totalBeats + fermataBeats) - heldStart;
    const std::vector<int> tonic = chordPitches("G");
    instruments::bass(canvas, {heldStart, heldLength, bassKey(tonic), 0.9f, 0.f});
    std::vector<int> roll = voicing(tonic, 55);
    for (int key : voicing(tonic, 67))
        roll.push_back(key);
    for (std::size_t i = 0; i < roll.size(); ++i)
        instruments::pluck(canvas, {heldStart + 0.07 * static_cast<double>(i), heldLength, roll[i], 0.7f,
                                    -0.4f + 0.16f * static_cast<float>(i)});
    for (int key : voicing(tonic, 58))
        instruments::pad(canvas, {heldStart, heldLength, key, 0.8f, 0.f});

    std::vector<ScoreNote> tune = parseMelody(melody, 2 * beatsPerBar);
    tune.back().beats += fermataBeats;
    playMelody(canvas, tune, tempo, beatsPerBar, 0.75f, -0.1f, instruments::flute);
    for (const ScoreNote& note : tune)
    {
        const float level = celestaLevels[static_cast<std::size_t>(note.beat / beatsPerBar)];
        const double start = tempo.seconds(note.beat);
        instruments::celesta(canvas, {start, tempo.seconds(note.beat + note.beats) - start, note.key + 12, level, 0.2f});
    }

    effects::reverb(canvas, 2.0, 0.25f);
    effects::removeDc(canvas);
    canvas.normalise(0.8f);
    effects::fadeOut(canvas, 1.5);
    canvas.save(path);
}

// A few drops at uneven times, in a damp echoing room; the canvas loops, so the
// last echoes ring on into the first drop.
void writeWaterDrip(const std::string& path)
{
    struct Drop
    {
        double time;
        double hertz;
        float velocity;
    };
    static constexpr std::array<Drop, 4> drops{{{0.12, 1150.0, 1.f}, {0.83, 900.0, 0.7f}, {1.31, 1400.0, 0.5f},
                                                {2.05, 1020.0, 0.85f}}};
    AudioBuffer canvas(sampleRate, 1, 2.6, true);
    for (const Drop& drop : drops)
        instruments::waterDrop(canvas, drop.time, drop.hertz, drop.velocity);
    effects::reverb(canvas, 1.2, 0.35f);
    effects::removeDc(canvas);
    canvas.normalise(0.7f);
    canvas.save(path);
}

void writeFootstep(const std::string& path)
{
    AudioBuffer canvas(sampleRate, 1, 0.2, false);
    instruments::footstep(canvas, 0.003, 1.f, 7u);
    effects::removeDc(canvas);
    canvas.normalise(0.6f);
    effects::fadeOut(canvas, 0.03);
    canvas.save(path);
}
} // namespace

void writeSounds(const std::string& root)
{
    writeTitleMusic(root + "/src/Music/Zarrow_and_friends.ogg");
    writeMorning(root + "/src/Music/Morning.ogg");
    writeWaterDrip(root + "/src/SoundEffects/amb_waterdrip_1.ogg");
    writeFootstep(root + "/src/SoundEffects/passos.wav");
}
