/*
 * Turns text notation into MIDI keys and beat positions. pitchClass reads a letter with an
 * optional sharp or flat, and noteKey adds the octave number. parseMelody reads each bar's
 * space-separated tokens into ScoreNotes with start and length in beats. chordPitches maps a chord
 * symbol to pitch classes, voicing places pitch classes near a centre key, and bassKey uses
 * voicing to put a chord's first pitch near key 46. Bad names, unknown chords and bars that do not
 * add up throw std::logic_error.
 */
#include "Notation.hpp"

#include <array>
#include <sstream>
#include <stdexcept>

namespace
{
/// Pitch class of a note letter with its accidental ("F#", "Bb"), and where the name goes on.
int pitchClass(const std::string& name, std::size_t& next)
{
    // The table is indexed by letter minus 'A'.
    static constexpr std::array<int, 7> letters{9, 11, 0, 2, 4, 5, 7}; // A to G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::logic_error("bad note name " + name);
    int pitch = letters[static_cast<std::size_t>(name[0] - 'A')];
    next = 1;
    if (next < name.size() && (name[next] == '#' || name[next] == 'b'))
        pitch += name[next++] == '#' ? 1 : -1;
    // Adding 12 first keeps a flat below C in range: Cb gives 11.
    return (pitch + 12) % 12;
}

/// "C5" to its MIDI key (middle C is C4, key 60).
int noteKey(const std::string& name)
{
    std::size_t next = 0;
    const int pitch = pitchClass(name, next);
    // C4 gives 0 + 12·5 = 60, and Bb3 gives 10 + 48 = 58.
    return pitch + 12 * (std::stoi(name.substr(next)) + 1);
}
} // namespace

namespace Notation
{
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
            // A token is a name, a slash and a length in eighths, so "E5/3" lasts three eighths,
            // which is 1.5 beats.
            const int length = std::stoi(token.substr(slash + 1));
            const std::string name = token.substr(0, slash);
            // Beats are eighths divided by two: with 8 eighths per bar, the third eighth of the
            // second bar starts at (8 + 3)/2 = 5.5.
            const double beat = (static_cast<double>(bar) * eighthsPerBar + eighth) / 2.0;
            // "~" ties its length onto the previous note, and "r" is a rest that only advances
            // time.
            if (name == "~")
                notes.back().beats += length / 2.0;
            else if (name != "r")
                notes.push_back({beat, length / 2.0, noteKey(name)});
            eighth += length;
        }
        // The token lengths in each bar must add up to exactly eighthsPerBar.
        if (eighth != eighthsPerBar)
            throw std::logic_error("bar " + std::to_string(bar + 1) + " does not fill its time: " + bars[bar]);
    }
    return notes;
}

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

std::vector<int> voicing(const std::vector<int>& pitches, int centre)
{
    std::vector<int> keys;
    for (int pitch : pitches)
    {
        const int below = centre - 6;
        // Each pitch lands in the octave from centre - 6 to centre + 5; with centre 60, pitch
        // class 4 becomes key 64.
        keys.push_back(below + ((pitch - below) % 12 + 12) % 12);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

int bassKey(const std::vector<int>& pitches)
{
    // The bass lands between keys 40 and 51, so an A root gives key 45.
    return voicing({pitches[0]}, 46)[0];
}
} // namespace Notation
