#include "Layout.hpp"
#include "Sounds.hpp"
#include "AssetTree.hpp"
#include "Scene.hpp"
#include "Files.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// The committed sounds, decoded: lengths, channels and levels the game relies on,
// that the looping ones have no seam, and the mix they make as the scene plays them.
namespace
{
struct SoundCase
{
    const char* path;
    unsigned int requiredChannels;  ///< 0 when mono and stereo are both fine.
    double minSeconds;
    double maxSeconds;
    bool loops;           ///< The game loops it: the end must flow into the start.
    double quietTail;     ///< Seconds at the end that fade to silence (plays once), 0 for none.
};

void PrintTo(const SoundCase& sound, std::ostream* out)
{
    *out << sound.path;
}

const SoundCase titleMusic{Sounds::titleMusic.path, 0, 30.0, 90.0, false, 3.0};
const SoundCase gameMusic{Sounds::gameMusic.path, 0, 30.0, 90.0, true, 0.0};
// Placed in space, which works only for mono.
const SoundCase waterDrip{Sounds::waterDrip.path, 1, 1.0, 5.0, true, 0.0};
const SoundCase footstep{Sounds::footstep.path, 1, 0.1, 0.25, false, 0.02};

/// One decoded file, each channel scaled to full scale = 1.
struct Decoded
{
    unsigned int sampleRate = 0;
    unsigned int channelCount = 0;
    std::vector<std::vector<double>> channels;

    std::size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

Decoded decodeFile(const std::string& path)
{
    Decoded result;
    sf::InputSoundFile file;
    if (!file.openFromFile(path))
        return result;
    result.sampleRate = file.getSampleRate();
    result.channelCount = file.getChannelCount();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(file.getSampleCount()));
    samples.resize(static_cast<std::size_t>(file.read(samples.data(), samples.size())));
    result.channels.assign(result.channelCount, {});
    for (std::size_t i = 0; i < samples.size(); ++i)
        result.channels[i % result.channelCount].push_back(samples[i] / 32768.0);
    return result;
}

/// The committed file at `path` (below the repository root), decoded once for all tests.
const Decoded& decode(const std::string& path)
{
    static std::map<std::string, Decoded> decoded;
    auto found = decoded.find(path);
    if (found == decoded.end())
        found = decoded.emplace(path, decodeFile((testing_support::sourceRoot() / path).string())).first;
    return found->second;
}

double rms(const std::vector<double>& samples, std::size_t first, std::size_t last)
{
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i)
        sum += samples[i] * samples[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

double peak(const std::vector<double>& samples)
{
    double loudest = 0.0;
    for (double sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

double decibels(double amplitude)
{
    return 20.0 * std::log10(amplitude);
}

double mean(const std::vector<double>& samples)
{
    double sum = 0.0;
    for (double sample : samples)
        sum += sample;
    return sum / static_cast<double>(samples.size());
}

/// The step between neighbouring samples that only one step in a hundred exceeds.
double largeStep(const std::vector<double>& samples)
{
    std::vector<double> steps;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    return steps[steps.size() * 99 / 100];
}

class GeneratedSound : public ::testing::TestWithParam<SoundCase>
{
protected:
    void SetUp() override
    {
        sound = &decode(GetParam().path);
        ASSERT_GT(sound->frames(), 0u) << "cannot decode " << GetParam().path;
    }

    const Decoded* sound = nullptr;
};

TEST_P(GeneratedSound, HasTheFormatAndLengthTheGameExpects)
{
    const SoundCase& expected = GetParam();
    EXPECT_TRUE(sound->sampleRate == 22050 || sound->sampleRate == 44100) << sound->sampleRate;
    if (expected.requiredChannels != 0)
        EXPECT_EQ(sound->channelCount, expected.requiredChannels);
    else
        EXPECT_TRUE(sound->channelCount == 1 || sound->channelCount == 2) << sound->channelCount;
    EXPECT_GE(sound->seconds(), expected.minSeconds);
    EXPECT_LE(sound->seconds(), expected.maxSeconds);
}

// How loud each file is belongs to the mix (below); here, that none of them is
// cut off at full scale or pushed off centre.
TEST_P(GeneratedSound, NeitherClipsNorCarriesAnOffset)
{
    for (unsigned int c = 0; c < sound->channelCount; ++c)
    {
        SCOPED_TRACE("channel " + std::to_string(c));
        const std::vector<double>& samples = sound->channels[c];
        const auto atFullScale = std::count_if(samples.begin(), samples.end(),
                                               [](double sample) { return std::abs(sample) >= 32767.0 / 32768.0; });
        EXPECT_EQ(atFullScale, 0) << "clipped samples";
        EXPECT_LT(std::abs(mean(samples)), 0.01 * rms(samples, 0, samples.size())) << "constant offset";
    }
}

TEST_P(GeneratedSound, LoopsWithoutAClickOrPlaysOnceAndFadesOut)
{
    const SoundCase& expected = GetParam();
    for (unsigned int c = 0; c < sound->channelCount; ++c)
    {
        SCOPED_TRACE("channel " + std::to_string(c));
        const std::vector<double>& samples = sound->channels[c];
        if (expected.loops)
        {
            // From the last sample back to the first is one more ordinary step.
            EXPECT_LE(std::abs(samples.front() - samples.back()), largeStep(samples));
        }
        if (expected.quietTail > 0.0)
        {
            const auto tail = static_cast<std::size_t>(expected.quietTail * sound->sampleRate);
            const double overall = rms(samples, 0, samples.size());
            EXPECT_LT(rms(samples, samples.size() - tail / 4, samples.size()), 0.01 * overall);
            EXPECT_LT(std::abs(samples.back()), 0.002);
        }
    }
}

std::string soundName(const ::testing::TestParamInfo<SoundCase>& sound)
{
    std::string name = sound.param.path;
    name = name.substr(name.rfind('/') + 1);
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
               name.end());
    return name;
}

INSTANTIATE_TEST_SUITE_P(Committed, GeneratedSound, ::testing::Values(titleMusic, gameMusic, waterDrip, footstep),
                         soundName);

// Music must not fall silent in the middle: every second of it, up to the title
// music's closing chord, carries at least an eighth of the piece's own level.
TEST(GeneratedSoundMusic, NeverFallsSilentBeforeItsEnd)
{
    for (const SoundCase& music : {titleMusic, gameMusic})
    {
        SCOPED_TRACE(music.path);
        const Decoded& decoded = decode(music.path);
        ASSERT_GT(decoded.frames(), 0u);
        const std::vector<double>& samples = decoded.channels[0];
        const double overall = rms(samples, 0, samples.size());
        const std::size_t second = decoded.sampleRate;
        const auto end = decoded.frames() - static_cast<std::size_t>((music.quietTail + 1.0) * decoded.sampleRate);
        for (std::size_t first = 0; first + second <= end; first += second)
            EXPECT_GT(rms(samples, first, first + second), overall / 8) << "second " << first / second;
    }
}

// The footstep is played at the moment a foot lands, so it must start at once.
TEST(GeneratedSoundFootstep, StartsWithinTheFirstFewMilliseconds)
{
    const Decoded& step = decode(footstep.path);
    ASSERT_GT(step.frames(), 0u);
    const std::vector<double>& samples = step.channels[0];
    const double loudest = peak(samples);
    const auto firstLoud = std::find_if(samples.begin(), samples.end(),
                                        [loudest](double sample) { return std::abs(sample) > loudest / 6; });
    ASSERT_NE(firstLoud, samples.end());
    EXPECT_LT(static_cast<double>(firstLoud - samples.begin()) / step.sampleRate, 0.02);
}

// The footstep is a low thud: nine tenths of its energy lie below 400 Hz,
// so it is heard under the music without a click or a hiss cutting through it.
// Its spectrum, bin by bin up to the limit (a discrete Fourier transform of the
// whole step), against its whole energy (Parseval).
TEST(GeneratedSoundFootstep, KeepsMostOfItsEnergyLowInFrequency)
{
    const Decoded& step = decode(footstep.path);
    ASSERT_GT(step.frames(), 0u);
    const std::vector<double>& samples = step.channels[0];
    const double n = static_cast<double>(samples.size());
    const double limitHertz = 400.0;
    const auto lastBin = static_cast<std::size_t>(limitHertz * n / step.sampleRate);
    double low = 0.0;
    for (std::size_t k = 0; k <= lastBin; ++k)
    {
        double re = 0.0;
        double im = 0.0;
        for (std::size_t i = 0; i < samples.size(); ++i)
        {
            const double angle = 2.0 * 3.14159265358979 * static_cast<double>(k) * static_cast<double>(i) / n;
            re += samples[i] * std::cos(angle);
            im -= samples[i] * std::sin(angle);
        }
        // Every bin but the constant one stands for its mirror above half the rate too.
        low += (k == 0 ? 1.0 : 2.0) * (re * re + im * im) / n;
    }
    double whole = 0.0;
    for (double sample : samples)
        whole += sample * sample;
    EXPECT_GE(low / whole, 0.9) << "share of the energy below " << limitHertz << " Hz";
}

/// The volumes a scene built on the committed tree gives its four sounds, read once.
struct SceneVolumes
{
    float title;
    float game;
    float drip;
    float step;
};

const SceneVolumes& sceneVolumes()
{
    static const SceneVolumes volumes = [] {
        const testing_support::ScopedWorkingDirectory inside(testing_support::sourceRoot());
        const testing_support::Pinned<Scene> scene(Layout::windowWidth, Layout::windowHeight);
        return SceneVolumes{scene->menuMusic.music.getVolume(), scene->gameMusic.music.getVolume(),
                            scene->waterDrip.sound.getVolume(), scene->footsteps.sound.getVolume()};
    }();
    return volumes;
}

/// How loud a file is heard: its RMS over every sample of every channel, times the
/// gain its volume gives it (volume / 100), in decibels against full scale.
///
/// - The music and the drip play on and on, so their level is the RMS over the
///   whole file: the drip's over its whole loop, drops and the quiet between them.
/// - The footstep file is one step, 0.2 s long. The ear sums the energy of a
///   sound this short over about a fifth of a second to judge how loud it is, so
///   the RMS over the whole step is its loudness; the RMS over the sounding part
///   alone would rate a sharper step, the same energy in less time, as louder
///   than it sounds.
/// - The drip is placed in space. It is at its loudest inside its minimum distance,
///   where OpenAL plays it at full gain: that is the level taken here.
double heardDecibels(const SoundCase& sound, float volume)
{
    const Decoded& decoded = decode(sound.path);
    double sum = 0.0;
    for (const std::vector<double>& samples : decoded.channels)
        for (double sample : samples)
            sum += sample * sample;
    const double rmsOfFile = std::sqrt(sum / static_cast<double>(decoded.frames() * decoded.channelCount));
    return decibels(rmsOfFile * volume / 100.0);
}

class GeneratedSoundMix : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::committedTreeExists());
        for (const SoundCase* sound : {&titleMusic, &gameMusic, &waterDrip, &footstep})
            ASSERT_GT(decode(sound->path).frames(), 0u) << "cannot decode " << sound->path;
    }
};

// The game music is played quietly, so its file is as loud as it can be without clipping.
TEST_F(GeneratedSoundMix, GameMusicPeaksWithinADecibelOfFullScale)
{
    const Decoded& music = decode(gameMusic.path);
    double loudest = 0.0;
    for (const std::vector<double>& samples : music.channels)
        loudest = std::max(loudest, peak(samples));
    EXPECT_GE(decibels(loudest), -1.0);
}

struct Heard
{
    const SoundCase& sound;
    float SceneVolumes::*volume;
    double lowest;   ///< Decibels against the game music as heard.
    double highest;
};

// Against the game music as the player hears it: the title music no quieter and at
// most 6 dB louder, so play begins without a drop to a whisper or a jump; the
// footsteps and the drip at its loudest between 12 dB under it and its own level,
// so they neither drown it nor vanish under it.
TEST_F(GeneratedSoundMix, EachSoundSitsInItsRangeAgainstTheGameMusicAsHeard)
{
    const Heard mix[] = {
        {titleMusic, &SceneVolumes::title, 0.0, 6.0},
        {footstep, &SceneVolumes::step, -12.0, 0.0},
        {waterDrip, &SceneVolumes::drip, -12.0, 0.0},
    };
    const SceneVolumes& volumes = sceneVolumes();
    const double music = heardDecibels(gameMusic, volumes.game);
    for (const Heard& heard : mix)
    {
        const double against = heardDecibels(heard.sound, volumes.*heard.volume) - music;
        SCOPED_TRACE(std::string(heard.sound.path) + ": " + std::to_string(against) + " dB against the game music");
        EXPECT_GE(against, heard.lowest);
        EXPECT_LE(against, heard.highest);
    }
}
} // namespace
