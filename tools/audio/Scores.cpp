/*
 * Renders the two pieces of music by walking chord and melody strings bar by bar and mixing
 * instrument notes into one stereo canvas, then adding reverb and removing DC. Each bar's chord
 * symbol goes through chordPitches, voicing and bassKey to choose keys for pads, plucks, bass and
 * piano. The melody strings go through parseMelody into playMelody. Every start and length comes
 * from Tempo::seconds on a beat, so the waltz's closing ritardando stretches the accompaniment and
 * the tune alike. The waltz first joins its Sections in playing order into flat chord, melody and
 * celesta-level lists that share one bar index.
 */
#include "Scores.hpp"

#include "Effects.hpp"
#include "Instruments.hpp"
#include "Notation.hpp"

#include <array>
#include <string>
#include <vector>

namespace
{
using Notation::bassKey;
using Notation::chordPitches;
using Notation::parseMelody;
using Notation::playMelody;
using Notation::ScoreNote;
using Notation::Tempo;
using Notation::voicing;

/// A section of the title waltz: one chord and one bar of melody per bar.
struct Section
{
    // One symbol per bar, so it must have as many entries as melody, since both are appended in
    // step and read by the same bar index; each chord must yield at least three pitch classes,
    // because pitches[2] is read.
    std::vector<std::string> chords;
    std::vector<std::string> melody;
    float celesta;  ///< Level of the celesta that doubles the flute an octave up.
};
} // namespace

namespace Scores
{
AudioBuffer morning(unsigned int sampleRate)
{
    // Sixteen chords, one per 4/4 bar; at 92 beats a minute the 64 beats last about 41.7 s.
    const std::vector<std::string> chords{"F",  "Am", "Bb", "C", "F",  "Am", "Gm", "C7",
                                          "Dm", "Am", "Bb", "F", "Gm", "Am", "Bb", "C7"};
    const std::vector<std::string> melody{
        "C5/2 A4/1 C5/1 F5/3 E5/1", "E5/2 D5/1 C5/1 A4/4",      "D5/2 F5/1 D5/1 Bb4/2 C5/2", "C5/3 Bb4/1 A4/2 G4/2",
        "A4/2 C5/2 F5/2 A5/2",      "G5/2 E5/1 C5/1 E5/4",      "D5/2 Bb4/1 D5/1 G5/3 F5/1", "E5/4 r/2 C5/1 D5/1",
        "F5/3 E5/1 D5/2 A4/2",      "C5/3 D5/1 E5/4",           "F5/2 D5/2 Bb4/2 D5/2",      "C5/6 A4/1 C5/1",
        "Bb4/3 A4/1 G4/2 Bb4/2",    "A4/2 C5/2 E5/3 D5/1",      "D5/2 C5/1 Bb4/1 D5/2 F5/2", "E5/3 F5/1 E5/2 D5/2"};
    // Indices into the four harp keys (the triad plus an octave on its lowest key), one per
    // eighth: up the chord, back down, then around the middle.
    static constexpr std::array<int, 8> arpeggio{0, 1, 2, 3, 2, 1, 2, 1};
    const Tempo tempo{60.0 / 92.0};
    constexpr int beatsPerBar = 4;

    // Passes true, as the looping drip does; the length is the tempo time of the last bar's end,
    // so no tail runs past bar sixteen.
    AudioBuffer canvas(sampleRate, 2, tempo.seconds(static_cast<double>(chords.size()) * beatsPerBar), true);
    for (std::size_t bar = 0; bar < chords.size(); ++bar)
    {
        const double barBeat = static_cast<double>(bar) * beatsPerBar;
        // Eighth-note times within the bar; at(8) is the next bar's start, so at(8) - at(0) is one
        // full bar.
        const auto at = [&](double eighths) { return tempo.seconds(barBeat + eighths / 2.0); };
        const std::vector<int> pitches = chordPitches(chords[bar]);
        const std::vector<int> padKeys = voicing(pitches, 60);
        // One pad note per chord key, held a full bar; pans cycle -0.5, 0, 0.5 by index.
        for (std::size_t i = 0; i < padKeys.size(); ++i)
            Instruments::pad(canvas, {at(0), at(8) - at(0), padKeys[i], 0.8f, -0.5f + static_cast<float>(i % 3) * 0.5f});

        // Only the first three pitch classes, so a seventh chord such as C7 is arpeggiated as its
        // triad.
        std::vector<int> harp = voicing({pitches[0], pitches[1], pitches[2]}, 64);
        // The octave above the lowest key supplies index 3, which the arpeggio reaches.
        harp.push_back(harp[0] + 12);
        // Each note rings 1.5 eighths and overlaps the next; on-beat eighths are louder (0.6
        // against 0.45).
        for (std::size_t e = 0; e < arpeggio.size(); ++e)
            Instruments::pluck(canvas, {at(static_cast<double>(e)), at(e + 1.5) - at(static_cast<double>(e)),
                                        harp[static_cast<std::size_t>(arpeggio[e])], e % 2 == 0 ? 0.6f : 0.45f, 0.35f});

        // The root sounds for a dotted quarter (eighths 0 to 3) and again for one eighth, then the
        // fifth, seven keys up, for the last half bar.
        const int root = bassKey(pitches);
        const int fifth = root + 7;
        Instruments::bass(canvas, {at(0), at(3) - at(0), root, 0.9f, 0.f});
        Instruments::bass(canvas, {at(3), at(4) - at(3), root, 0.6f, 0.f});
        Instruments::bass(canvas, {at(4), at(8) - at(4), fifth, 0.75f, 0.f});

        // Kicks on beats one and three, the first one louder.
        Instruments::kick(canvas, at(0), 0.7f);
        Instruments::kick(canvas, at(4), 0.5f);
        // A shaker hit on every eighth, with the off-beats louder; the last argument, bar * 8 + e,
        // runs from 0 to 127 with no repeat across the piece.
        for (int e = 0; e < 8; ++e)
            Instruments::shaker(canvas, at(e), e % 2 == 1 ? 0.8f : 0.45f, 0.45f,
                                static_cast<unsigned int>(bar * 8 + static_cast<std::size_t>(e)));
    }
    // The melody is mixed over the finished accompaniment, with 8 eighths per 4/4 bar.
    playMelody(canvas, parseMelody(melody, 8), tempo, beatsPerBar, 0.85f, -0.15f, Instruments::electricPiano);

    // The effects run once on the whole mix: reverb first, then DC removal.
    Effects::reverb(canvas, 1.6, 0.22f);
    Effects::removeDc(canvas);
    return canvas;
}

AudioBuffer titleWaltz(unsigned int sampleRate)
{
    // Three bars of rest, then a two-eighth pickup into the theme; a celesta level of 0 leaves the
    // pickup to the flute.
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
    // Playing order of 4 + 8 + 8 + 8 + 8 + 4 = 40 bars; the answer is used twice.
    const std::array<const Section*, 6> form{&intro, &theme, &answer, &middle, &answer, &coda};

    std::vector<std::string> chords;
    std::vector<std::string> melody;
    std::vector<float> celestaLevels;
    for (const Section* section : form)
    {
        chords.insert(chords.end(), section->chords.begin(), section->chords.end());
        melody.insert(melody.end(), section->melody.begin(), section->melody.end());
        // One level per bar of the section, so celestaLevels[bar] lines up with chords[bar].
        celestaLevels.insert(celestaLevels.end(), section->chords.size(), section->celesta);
    }

    constexpr int beatsPerBar = 3;
    const double totalBeats = static_cast<double>(chords.size()) * beatsPerBar;
    // The coda slows until its last beat lasts 1.6 beats of the opening tempo.
    const double slowFrom = totalBeats - static_cast<double>(coda.chords.size()) * beatsPerBar;
    // For 40 bars, totalBeats is 120 and slowFrom is 108, so slowing is 0.6 / 12 = 0.05;
    // seconds(120) = (60/138) × (120 + 0.05 × 144 / 2) ≈ 53.7 s, against 52.2 s at a steady tempo.
    const Tempo tempo{60.0 / 138.0, slowFrom, 0.6 / (totalBeats - slowFrom)};
    // The last chord and melody note are held on past the bar, then ring out.
    const double fermataBeats = 2.0;
    const double ringSeconds = 3.5;
    // The canvas runs to the end of the fermata, seconds(122) ≈ 55.2 s, plus 3.5 s of ring, about
    // 58.7 s in all; false, since the waltz plays once.
    AudioBuffer canvas(sampleRate, 2, tempo.seconds(totalBeats + fermataBeats) + ringSeconds, false);

    // The waltz accompaniment: bass on one, chords on two and three; the last
    // two bars hold one rolled tonic chord instead.
    const std::size_t heldBars = 2;
    // The test bar + heldBars < size stops after bar 37 and leaves the coda's last two bars to the
    // held chord below.
    for (std::size_t bar = 0; bar + heldBars < chords.size(); ++bar)
    {
        const double barBeat = static_cast<double>(bar) * beatsPerBar;
        const auto at = [&](double beats) { return tempo.seconds(barBeat + beats); };
        const std::vector<int> pitches = chordPitches(chords[bar]);
        const int root = bassKey(pitches);
        // Even bars take the root; odd bars take the chord's third listed pitch class, placed near
        // key 44.
        const int bassNote = bar % 2 == 0 ? root : voicing({pitches[2]}, 44)[0];
        Instruments::bass(canvas, {at(0), 0.9 * (at(1) - at(0)), bassNote, 0.85f, 0.f});
        // Chords on beats two and three, cut to 0.55 of a beat, with beat two louder; every pitch
        // class is voiced, so D7 keeps its seventh here, while the pad below uses only three.
        for (int beat = 1; beat < beatsPerBar; ++beat)
            for (int key : voicing(pitches, 63))
                Instruments::electricPiano(canvas, {at(beat), 0.55 * (at(beat + 1) - at(beat)), key,
                                                    beat == 1 ? 0.42f : 0.34f, 0.25f});
        for (int key : voicing({pitches[0], pitches[1], pitches[2]}, 58))
            Instruments::pad(canvas, {at(0), at(beatsPerBar) - at(0), key, 0.7f, -0.3f});
        // No kick during the four intro bars.
        if (bar >= intro.chords.size())
            Instruments::kick(canvas, at(0), 0.35f);
        // The values bar * 3 + 1000 + beat differ for every hit.
        for (int beat = 1; beat < beatsPerBar; ++beat)
            Instruments::shaker(canvas, at(beat), 0.5f, -0.4f, static_cast<unsigned int>(bar * 3 + 1000) + beat);
    }
    // heldStart = seconds(114) ≈ 49.96 s, and heldLength runs to seconds(122), about 5.2 s,
    // covering the last two bars and the fermata.
    const double heldStart = tempo.seconds(totalBeats - heldBars * beatsPerBar);
    const double heldLength = tempo.seconds(totalBeats + fermataBeats) - heldStart;
    const std::vector<int> tonic = chordPitches("G");
    Instruments::bass(canvas, {heldStart, heldLength, bassKey(tonic), 0.9f, 0.f});
    // Two voicings of the tonic, one near 55 and one near 67, joined low to high for a rolled
    // chord.
    std::vector<int> roll = voicing(tonic, 55);
    for (int key : voicing(tonic, 67))
        roll.push_back(key);
    // Each key starts 0.07 s after the one before and sits 0.16 further right; six keys would span
    // pans from -0.4 to 0.4.
    for (std::size_t i = 0; i < roll.size(); ++i)
        Instruments::pluck(canvas, {heldStart + 0.07 * static_cast<double>(i), heldLength, roll[i], 0.7f,
                                    -0.4f + 0.16f * static_cast<float>(i)});
    for (int key : voicing(tonic, 58))
        Instruments::pad(canvas, {heldStart, heldLength, key, 0.8f, 0.f});

    // Six eighths per 3/4 bar.
    std::vector<ScoreNote> tune = parseMelody(melody, 2 * beatsPerBar);
    // Lengthens the tune's last note by the fermata; following the melody strings, that is the G5
    // held on through "~/6", so it lasts 6 + 2 = 8 beats. The tune must not be empty.
    tune.back().beats += fermataBeats;
    playMelody(canvas, tune, tempo, beatsPerBar, 0.75f, -0.1f, Instruments::flute);
    // The celesta doubles every flute note an octave up (key + 12) at its bar's section level; it
    // is played directly, so it gets neither the 0.92 shortening nor the downbeat accent.
    for (const ScoreNote& note : tune)
    {
        // Dividing by beats per bar and truncating gives the bar index: beat 13.5 gives 4.5, which
        // truncates to bar 4, the first theme bar.
        const float level = celestaLevels[static_cast<std::size_t>(note.beat / beatsPerBar)];
        const double start = tempo.seconds(note.beat);
        Instruments::celesta(canvas, {start, tempo.seconds(note.beat + note.beats) - start, note.key + 12, level, 0.2f});
    }

    Effects::reverb(canvas, 2.0, 0.25f);
    Effects::removeDc(canvas);
    // The fade comes last, so the reverb tail also falls to silence over the final 1.5 s.
    Effects::fadeOut(canvas, 1.5);
    return canvas;
}
} // namespace Scores
