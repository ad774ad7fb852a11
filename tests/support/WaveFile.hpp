#pragma once

#include <string>
#include <vector>

namespace testing_support
{
/// A sound file as OpenAL's wave driver writes it: samples of each channel, in [-1, 1].
struct WaveFile
{
    unsigned int rate = 0;
    std::vector<std::vector<float>> channels;

    /// Seconds of sound held.
    double seconds() const;
};

/// Reads 16-bit integer or 32-bit float samples, plain or WAVE_FORMAT_EXTENSIBLE,
/// which sf::InputSoundFile does not all read. Throws std::runtime_error when it cannot.
WaveFile readWaveFile(const std::string& path);
} // namespace testing_support
