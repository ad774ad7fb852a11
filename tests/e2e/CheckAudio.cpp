// Checks what the game played, as OpenAL's wave driver recorded it, against the
// game's own sound files and the moments the test pressed and released keys.
//
//   velmora_check_audio <recording.wav> <repository root> <marks file> [title]
//
// The marks file has one "<name> <seconds>" line per moment, in the test's own
// clock: start (the key that left the title screen went down), walk1_down,
// walk1_up, walk2_down, walk2_up (two walks with a direction key held) and
// close; title_seen (the title screen was seen) is optional. With "title" only
// the title music is checked, and only start (and title_seen) is needed.
//
// What it checks:
// - the recording begins with the title music: sample for sample the decoded
//   title file, scaled by one gain, without a break from when the title screen
//   was seen to the starting key;
// - it stops when the starting key goes down;
// - then, unless "title" is given: it switches to the game music (the decoded
//   game file again, at about a tenth of the title's gain, since the game music
//   plays at volume 10) and the title music is gone; and with the game music
//   taken away, what is left is quiet, except for footsteps: several of them
//   while a key is held, none while no key is;
// - the drip starts at the switch too, and with no key held it is heard looping
//   at the length of its file, in phase with its start.
//
// Exit code 0 when it all holds, 1 when it does not, 2 on bad use.
#include "Sounds.hpp"
#include "WaveFile.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Config.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
/// One channel of sound: the mean of the channels of a file.
struct Track
{
    unsigned int rate = 0;
    std::vector<float> samples;

    std::size_t at(double seconds) const
    {
        return static_cast<std::size_t>(std::max(0.0, seconds) * rate);
    }
    double seconds(std::size_t index) const { return static_cast<double>(index) / rate; }
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(2);
}

/// The recording as one channel: the mean of the channels the wave driver wrote.
Track readRecording(const std::string& path)
{
    testing_support::WaveFile wave;
    try
    {
        wave = testing_support::readWaveFile(path);
    }
    catch (const std::exception& error)
    {
        fail(error.what());
    }
    Track track;
    track.rate = wave.rate;
    track.samples.assign(wave.channels[0].size(), 0.f);
    for (const std::vector<float>& channel : wave.channels)
        for (std::size_t f = 0; f < channel.size(); ++f)
            track.samples[f] += channel[f] / static_cast<float>(wave.channels.size());
    return track;
}

Track decode(const std::string& path)
{
    sf::InputSoundFile file;
    if (!file.openFromFile(path))
        fail("cannot read " + path);
    const unsigned int channels = file.getChannelCount();
    std::vector<sf::Int16> interleaved(static_cast<std::size_t>(file.getSampleCount()));
    interleaved.resize(static_cast<std::size_t>(file.read(interleaved.data(), interleaved.size())));
    Track track;
    track.rate = file.getSampleRate();
    track.samples.resize(interleaved.size() / channels);
    for (std::size_t f = 0; f < track.samples.size(); ++f)
    {
        float sum = 0.f;
        for (unsigned int c = 0; c < channels; ++c)
            sum += interleaved[f * channels + c] / 32768.f;
        track.samples[f] = sum / static_cast<float>(channels);
    }
    return track;
}

std::map<std::string, double> readMarks(const std::string& path, bool titleOnly)
{
    std::ifstream in(path);
    std::map<std::string, double> marks;
    std::string name;
    double seconds;
    while (in >> name >> seconds)
        marks[name] = seconds;
    std::vector<std::string> needed = {"start"};
    if (!titleOnly)
        needed.insert(needed.end(), {"walk1_down", "walk1_up", "walk2_down", "walk2_up", "close"});
    for (const std::string& mark : needed)
        if (marks.count(mark) == 0)
            fail("no mark " + mark + " in " + path);
    return marks;
}

std::size_t firstSound(const Track& track)
{
    for (std::size_t i = 0; i < track.samples.size(); ++i)
        if (std::fabs(track.samples[i]) > 1e-3f)
            return i;
    return track.samples.size();
}

/// How a stretch of the recording compares with a stretch of a source: their
/// normalised correlation, and the gain that maps the source onto it best.
struct Likeness
{
    double correlation = 0.0;
    double gain = 0.0;
    double sourceEnergy = 0.0;
};

/// recording[from, from + length) against source[from - lag, ...); missing source is silence.
Likeness compare(const Track& recording, std::size_t from, std::size_t length, const Track& source, long lag)
{
    double rs = 0.0;
    double rr = 0.0;
    double ss = 0.0;
    for (std::size_t i = from; i < from + length && i < recording.samples.size(); ++i)
    {
        const long j = static_cast<long>(i) - lag;
        const double s = j >= 0 && j < static_cast<long>(source.samples.size()) ? source.samples[j] : 0.0;
        const double r = recording.samples[i];
        rs += r * s;
        rr += r * r;
        ss += s * s;
    }
    Likeness likeness;
    likeness.sourceEnergy = ss;
    if (rr > 0.0 && ss > 0.0)
    {
        likeness.correlation = rs / std::sqrt(rr * ss);
        likeness.gain = rs / ss;
    }
    return likeness;
}

/// The lag in [low, high] at which the source best matches the stretch.
long align(const Track& recording, std::size_t from, std::size_t length, const Track& source, long low, long high,
           Likeness& best)
{
    long bestLag = low;
    best = Likeness();
    best.correlation = -2.0;
    for (long lag = low; lag <= high; ++lag)
    {
        const Likeness likeness = compare(recording, from, length, source, lag);
        if (likeness.correlation > best.correlation)
        {
            best = likeness;
            bestLag = lag;
        }
    }
    return bestLag;
}

struct Interval
{
    double from;
    double to;
};

bool check(bool holds, const std::string& what)
{
    std::printf("audio: %s: %s\n", holds ? "ok" : "FAILED", what.c_str());
    return holds;
}

std::string fixed(double value, int decimals = 2)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}
} // namespace

int main(int argc, char** argv)
{
    const bool titleOnly = argc == 5 && std::string(argv[4]) == "title";
    if (argc != 4 && !titleOnly)
        fail("usage: velmora_check_audio <recording.wav> <repository root> <marks file> [title]");
    const std::string root = argv[2];
    const Track recording = readRecording(argv[1]);
    const Track title = decode(root + "/" + Sounds::titleMusic.path);
    const Track game = decode(root + "/" + Sounds::gameMusic.path);
    const Track footstep = decode(root + "/" + Sounds::footstep.path);
    const Track drip = decode(root + "/" + Sounds::waterDrip.path);
    const std::map<std::string, double> marks = readMarks(argv[3], titleOnly);
    const unsigned int rate = recording.rate;
    if (title.rate != rate || game.rate != rate || footstep.rate != rate || drip.rate != rate)
        fail("the sound files and the recording differ in sample rate");
    std::printf("audio: %.2f s recorded at %u Hz\n", recording.seconds(recording.samples.size()), rate);

    bool ok = true;
    const std::size_t block = rate / 20; // 50 ms

    // The title music: the first sound of all, found by its lag against the file.
    const std::size_t onset = firstSound(recording);
    const long titleLead = static_cast<long>(firstSound(title));
    Likeness titleMatch;
    const long titleLag = align(recording, onset + block, 10 * block, title, static_cast<long>(onset) - titleLead - 2048,
                                static_cast<long>(onset) - titleLead + 2048, titleMatch);
    ok &= check(titleMatch.correlation > 0.95, "the first sound, at " + fixed(recording.seconds(onset)) +
                                                   " s, is the title music (correlation " +
                                                   fixed(titleMatch.correlation, 3) + ")");

    // It goes on, block by block, until the switch.
    std::size_t titleEnd = onset;
    for (std::size_t at = onset; at + block <= recording.samples.size(); at += block)
    {
        const Likeness likeness = compare(recording, at, block, title, titleLag);
        if (likeness.sourceEnergy > 1e-3 && likeness.correlation < 0.9)
            break;
        titleEnd = at + block;
    }
    const Likeness titleWhole = compare(recording, onset, titleEnd - onset, title, titleLag);
    const double titleSeconds = recording.seconds(titleEnd - onset);
    ok &= check(titleSeconds > 0.3, "the title music plays for " + fixed(titleSeconds) + " s, at gain " +
                                        fixed(titleWhole.gain, 3));
    // It began before the title screen was seen and ends after the starting key went down.
    if (marks.count("title_seen"))
    {
        const double shown = marks.at("start") - marks.at("title_seen");
        ok &= check(titleSeconds > shown - 0.15, "the title music goes on without a break while the title shows (" +
                                                     fixed(shown) + " s from seeing it to the starting key)");
    }

    // Everything after the switch is measured from it. Map the test's clock onto the recording's.
    const double shift = marks.at("start") - recording.seconds(titleEnd);
    const auto toRecording = [&](const std::string& name) { return marks.at(name) - shift; };
    const double latest = marks.count("title_seen") ? marks.at("title_seen") : marks.at("start");
    ok &= check(shift > -0.15 && shift < latest + 0.15,
                "the switch comes when the starting key went down (the recording began " + fixed(shift) +
                    " s into the test's clock)");
    if (titleOnly)
        return ok ? 0 : 1;

    // The game music: after the switch, at a tenth of the title's gain. Its stream
    // starts on a thread of its own, which a loaded machine holds back (0.37 s has
    // been seen): its start is looked for up to a second after the title music
    // stopped, by 100 ms of its opening, and then it is measured over 400 ms.
    const long gameLead = static_cast<long>(firstSound(game));
    long gameLag = 0;
    Likeness opening;
    opening.correlation = -2.0;
    for (long lag = static_cast<long>(titleEnd) - gameLead - static_cast<long>(rate / 10);
         lag <= static_cast<long>(titleEnd) - gameLead + static_cast<long>(rate); ++lag)
    {
        const long from = std::max(0L, lag + gameLead + static_cast<long>(block));
        const Likeness likeness = compare(recording, static_cast<std::size_t>(from), 2 * block, game, lag);
        if (likeness.correlation > opening.correlation)
        {
            opening = likeness;
            gameLag = lag;
        }
    }
    const auto gameStart = static_cast<std::size_t>(std::max(0L, gameLag + gameLead));
    const std::size_t probe = std::max(titleEnd, gameStart) + 2 * block;
    const Likeness gameMatch = compare(recording, probe, 8 * block, game, gameLag);
    ok &= check(gameMatch.correlation > 0.9, "after the switch the game music plays (correlation " +
                                                 fixed(gameMatch.correlation, 3) + ", starting " +
                                                 fixed(recording.seconds(gameLag + gameLead) - recording.seconds(titleEnd), 3) +
                                                 " s after the title music stopped)");
    const double ratio = gameMatch.gain > 0.0 ? titleWhole.gain / gameMatch.gain : 0.0;
    ok &= check(ratio > 9.5 && ratio < 10.5, "the game music plays " + fixed(ratio, 1) +
                                                 " times quieter than the title music (volume 10 against 100)");
    const Likeness titleAfter = compare(recording, probe, 8 * block, title, titleLag);
    ok &= check(std::fabs(titleAfter.correlation) < 0.3,
                "the title music has stopped (correlation " + fixed(titleAfter.correlation, 3) + ")");

    // What is left without the game music: the drip, quiet, and the footsteps.
    const std::size_t frame = rate / 100; // 10 ms
    // The switch is known to a block; the frames start a block after it.
    const std::size_t restFrom = titleEnd + block;
    Track rest;
    rest.rate = rate;
    rest.samples.assign(recording.samples.size(), 0.f);
    for (std::size_t i = restFrom; i < recording.samples.size(); ++i)
    {
        const long j = static_cast<long>(i) - gameLag;
        const double music = j >= 0 && j < static_cast<long>(game.samples.size()) ? game.samples[j] : 0.0;
        rest.samples[i] = static_cast<float>(recording.samples[i] - gameMatch.gain * music);
    }
    std::vector<double> loudness;
    for (std::size_t at = restFrom; at + frame <= rest.samples.size(); at += frame)
    {
        double energy = 0.0;
        for (std::size_t i = at; i < at + frame; ++i)
            energy += rest.samples[i] * rest.samples[i];
        loudness.push_back(std::sqrt(energy / frame));
    }
    double stepPeak = 0.0;
    for (std::size_t at = 0; at + frame <= footstep.samples.size(); at += frame)
    {
        double energy = 0.0;
        for (std::size_t i = at; i < at + frame; ++i)
            energy += footstep.samples[i] * footstep.samples[i];
        stepPeak = std::max(stepPeak, std::sqrt(energy / frame));
    }
    // The footsteps and the drip are mixed about alike, so here only its distance keeps
    // the drip under them: these walks leave it at a tenth of its gain or less, while
    // a footstep from the centre reaches about 0.6 of its file in each speaker. A
    // quarter of the footstep's loudest 10 ms lies between.
    const double threshold = 0.25 * stepPeak;
    const auto timeOfFrame = [&](std::size_t k) { return recording.seconds(restFrom) + 0.01 * static_cast<double>(k); };

    // Onsets: a frame above the threshold after 60 ms below it. Below half of it
    // would be too strict at this threshold: the drip reaches that, and so does the
    // frame in which a step begins, which would then hide the step.
    std::vector<double> onsets;
    int quietFrames = 6;
    for (std::size_t k = 0; k < loudness.size(); ++k)
    {
        if (loudness[k] > threshold && quietFrames >= 6)
            onsets.push_back(timeOfFrame(k));
        quietFrames = loudness[k] < threshold ? quietFrames + 1 : 0;
    }
    std::string heard;
    for (double t : onsets)
        heard += " " + fixed(t);
    std::printf("audio: footstep threshold %.4f; sounds above it begin at (s):%s\n", threshold, heard.c_str());

    const auto onsetsIn = [&](Interval interval) {
        return std::count_if(onsets.begin(), onsets.end(),
                             [&](double t) { return t >= interval.from && t < interval.to; });
    };
    // Key events reach the game within a frame or two; a footstep lasts a fifth of a
    // second. The marks are mapped through the starting key, whose own delay a loaded
    // machine lengthens, so a walk may also seem to begin a little early.
    const double slack = 0.1;
    const Interval walks[] = {
        {toRecording("walk1_down") - slack, toRecording("walk1_up") + slack},
        {toRecording("walk2_down") - slack, toRecording("walk2_up") + slack},
    };
    const Interval stills[] = {
        {recording.seconds(restFrom), toRecording("walk1_down") - slack},
        {toRecording("walk1_up") + slack, toRecording("walk2_down") - slack},
        {toRecording("walk2_up") + slack, std::min(toRecording("close"), recording.seconds(recording.samples.size()))},
    };
    for (const Interval& walk : walks)
    {
        const long count = onsetsIn(walk);
        ok &= check(count >= 2, std::to_string(count) + " footsteps while a key was held, " + fixed(walk.from) +
                                    " s to " + fixed(walk.to) + " s");
    }
    for (const Interval& still : stills)
    {
        const long count = onsetsIn(still);
        double loudest = 0.0;
        for (std::size_t k = 0; k < loudness.size(); ++k)
            if (timeOfFrame(k) >= still.from && timeOfFrame(k) < still.to)
                loudest = std::max(loudest, loudness[k]);
        ok &= check(count == 0, std::to_string(count) + " footsteps with no key held, " + fixed(still.from) +
                                    " s to " + fixed(still.to) + " s (loudest 10 ms besides the music: " +
                                    fixed(loudest, 4) + ")");
    }

    // The drip starts with the game music and loops: with no key held nothing moves it,
    // so what is left there is the looped file at one gain. It is found by its phase
    // in the first half second after the switch, and every still stretch must then
    // match the loop at that phase. A footstep lasts a fifth of a second, so the
    // stretches after a walk begin that much later here.
    const long dripLength = static_cast<long>(drip.samples.size());
    const auto loopedDrip = [&](long lag) {
        Track looped;
        looped.rate = rate;
        looped.samples.assign(rest.samples.size(), 0.f);
        for (long i = std::max(0L, lag); i < static_cast<long>(looped.samples.size()); ++i)
            looped.samples[static_cast<std::size_t>(i)] = drip.samples[static_cast<std::size_t>((i - lag) % dripLength)];
        return looped;
    };
    Likeness dripOpening;
    const long dripLag = align(rest, restFrom, rate / 2, loopedDrip(0), static_cast<long>(titleEnd) - static_cast<long>(3 * block),
                               static_cast<long>(titleEnd) + static_cast<long>(5 * block), dripOpening);
    const Track dripPlayed = loopedDrip(dripLag);
    ok &= check(dripOpening.correlation > 0.9, "the drip starts " + fixed(recording.seconds(dripLag) - recording.seconds(titleEnd), 3) +
                                                 " s after the title music stopped (correlation " +
                                                 fixed(dripOpening.correlation, 3) + ")");
    const double stepLength = recording.seconds(footstep.samples.size());
    const Interval dripStills[] = {
        stills[0],
        {stills[1].from + stepLength, stills[1].to},
        {stills[2].from + stepLength, stills[2].to},
    };
    for (const Interval& still : dripStills)
    {
        const std::size_t first = recording.at(still.from);
        const std::size_t length = recording.at(still.to) > first ? recording.at(still.to) - first : 0;
        const Likeness dripHeard = compare(rest, first, length, dripPlayed, 0);
        ok &= check(length > rate / 10 && dripHeard.correlation > 0.9 && dripHeard.gain > 0.0,
                    "the drip loops on with no key held, " + fixed(still.from) + " s to " + fixed(still.to) + " s, " +
                        fixed((still.from - recording.seconds(dripLag)) / recording.seconds(drip.samples.size()), 2) +
                        " loops in (correlation " + fixed(dripHeard.correlation, 3) + ", gain " + fixed(dripHeard.gain, 3) + ")");
    }
    return ok ? 0 : 1;
}
