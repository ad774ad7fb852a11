#pragma once

#include "AudioBuffer.hpp"
#include "Instruments.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

/// How the scores are written down: melodies as note names with lengths, one bar
/// per string; harmony as chord symbols; beats turned into seconds by a tempo.
namespace Notation
{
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

/// Reads a melody written one bar per string, as "name/eighths" tokens
/// ("F#5/2"), "r/eighths" for a rest and "~/eighths" to hold the last note on.
std::vector<ScoreNote> parseMelody(const std::vector<std::string>& bars, int eighthsPerBar);

/// The pitch classes of a chord symbol ("G", "Em", "D7", "Fmaj7"), root first.
std::vector<int> chordPitches(const std::string& symbol);

/// Each pitch class at its key nearest to `centre`, low to high: a close voicing
/// that moves little from chord to chord.
std::vector<int> voicing(const std::vector<int>& pitches, int centre);

/// The bass key of a chord's root, between E2 and D#3.
int bassKey(const std::vector<int>& pitches);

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
        play(canvas, Instruments::Note{start, length, note.key, velocity * (downbeat ? 1.f : 0.88f), pan});
    }
}
} // namespace Notation
