#include "TestSupport.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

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
// and that the looping ones have no seam.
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
    double minimumRms;    ///< Overall level, full scale = 1.
};

void PrintTo(const SoundCase& sound, std::ostream* out)
{
    *out << sound.path;
}

const SoundCase titleMusic{"src/Music/Zarrow_and_friends.ogg", 0, 30.0, 90.0, false, 3.0, 0.05};
const SoundCase gameMusic{"src/Music/Morning.ogg", 0, 30.0, 90.0, true, 0.0, 0.05};
// Placed in space, which works only for mono.
const SoundCase waterDrip{"src/SoundEffects/amb_waterdrip_1.ogg", 1, 1.0, 5.0, true, 0.0, 0.01};
const SoundCase footstep{"src/SoundEffects/passos.wav", 1, 0.1, 0.25, false, 0.02, 0.03};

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

TEST_P(GeneratedSound, IsAudibleWithoutClippingOrOffset)
{
    for (unsigned int c = 0; c < sound->channelCount; ++c)
    {
        SCOPED_TRACE("channel " + std::to_string(c));
        const std::vector<double>& samples = sound->channels[c];
        double peak = 0.0;
        std::size_t atFullScale = 0;
        for (double sample : samples)
        {
            peak = std::max(peak, std::abs(sample));
            atFullScale += std::abs(sample) >= 32767.0 / 32768.0 ? 1 : 0;
        }
        EXPECT_GE(peak, 0.25);
        EXPECT_EQ(atFullScale, 0u) << "clipped samples";
        EXPECT_GE(rms(samples, 0, samples.size()), GetParam().minimumRms);
        EXPECT_LT(std::abs(mean(samples)), 0.002) << "constant offset";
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

// Music must not fall silent in the middle: every second of it carries sound,
// up to the title music's closing chord.
TEST(GeneratedMusic, NeverFallsSilentBeforeItsEnd)
{
    for (const SoundCase& music : {titleMusic, gameMusic})
    {
        SCOPED_TRACE(music.path);
        const Decoded& decoded = decode(music.path);
        ASSERT_GT(decoded.frames(), 0u);
        const std::size_t second = decoded.sampleRate;
        const auto end = decoded.frames() - static_cast<std::size_t>((music.quietTail + 1.0) * decoded.sampleRate);
        for (std::size_t first = 0; first + second <= end; first += second)
            EXPECT_GT(rms(decoded.channels[0], first, first + second), 0.02) << "second " << first / second;
    }
}

// The footstep is played at the moment a foot lands, so it must start at once.
TEST(GeneratedFootstep, StartsWithinTheFirstFewMilliseconds)
{
    const Decoded step = decode(footstep.path);
    ASSERT_GT(step.frames(), 0u);
    const auto firstLoud = std::find_if(step.channels[0].begin(), step.channels[0].end(),
                                        [](double sample) { return std::abs(sample) > 0.1; });
    ASSERT_NE(firstLoud, step.channels[0].end());
    EXPECT_LT(static_cast<double>(firstLoud - step.channels[0].begin()) / step.sampleRate, 0.02);
}
} // namespace
