/*
 * Holds one float vector per channel, all the same length, which instruments add sound into
 * through mix. peak, rms and scale let a caller measure and normalise the mixed result. save turns
 * it into interleaved 16-bit samples for an SFML sound file. A looping canvas wraps frames that
 * fall outside it instead of dropping them, and mix decides this for each sample.
 */
#include "AudioBuffer.hpp"

#include "AssetFile.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

AudioBuffer::AudioBuffer(unsigned int sampleRate, unsigned int channelCount, double seconds, bool loops)
    : m_sampleRate(sampleRate)
    , m_loops(loops)
    , m_channels(channelCount, std::vector<float>(static_cast<std::size_t>(std::llround(seconds * sampleRate)), 0.f))
{
}

void AudioBuffer::mix(long long first, const std::vector<float>& samples, float pan)
{
    // Equal-power panning keeps a centred sound as loud as a hard-panned one.
    const double angle = (std::clamp(pan, -1.f, 1.f) + 1.0) * 0.25 * 3.14159265358979;
    // Scaling by the square root of two makes both centre gains exactly 1, while a hard pan gives
    // about 1.414 on one side and 0 on the other.
    const float gains[2] = {static_cast<float>(std::cos(angle) * std::sqrt(2.0)),
                            static_cast<float>(std::sin(angle) * std::sqrt(2.0))};
    const auto frames = static_cast<long long>(frameCount());
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        long long frame = first + static_cast<long long>(i);
        if (frame < 0 || frame >= frames)
        {
            if (!m_loops)
                continue;
            // The double modulo also maps negative frames: with 100 frames, frame -3 lands on 97
            // and frame 205 on 5.
            frame = ((frame % frames) + frames) % frames;
        }
        const auto index = static_cast<std::size_t>(frame);
        // A mono canvas ignores pan; any other canvas writes only channels 0 and 1.
        if (m_channels.size() == 1)
            m_channels[0][index] += samples[i];
        else
            for (std::size_t c = 0; c < 2; ++c)
                m_channels[c][index] += gains[c] * samples[i];
    }
}

float AudioBuffer::peak() const
{
    float loudest = 0.f;
    for (const auto& samples : m_channels)
        for (float sample : samples)
            loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

double AudioBuffer::rms() const
{
    double sum = 0.0;
    for (const auto& samples : m_channels)
        for (float sample : samples)
            sum += static_cast<double>(sample) * sample;
    // The mean is taken over frames times channels, so silent channels pull it down.
    return std::sqrt(sum / static_cast<double>(frameCount() * m_channels.size()));
}

void AudioBuffer::scale(double gain)
{
    for (auto& samples : m_channels)
        for (float& sample : samples)
            sample = static_cast<float>(sample * gain);
}

void AudioBuffer::save(const std::string& path) const
{
    AssetFile::makeFolders(path);

    std::vector<std::int16_t> interleaved(frameCount() * m_channels.size());
    for (std::size_t frame = 0; frame < frameCount(); ++frame)
        for (std::size_t c = 0; c < m_channels.size(); ++c)
        {
            // Clamping first makes overloud samples saturate instead of wrapping in the int16
            // conversion; 1.0 becomes 32767 and -1.0 becomes -32767.
            const float sample = std::clamp(m_channels[c][frame], -1.f, 1.f);
            // Samples are frame-major, so in stereo the right sample of frame 3 goes to index 7.
            interleaved[frame * m_channels.size() + c] = static_cast<std::int16_t>(std::lround(sample * 32767.f));
        }

    sf::OutputSoundFile file;
    // SFML picks the file format from the path's extension.
    if (!file.openFromFile(path, m_sampleRate, channelCount()))
        throw AssetFile::WriteError(path);
    file.write(interleaved.data(), interleaved.size());
}
