#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// A canvas of float samples (one or two channels) that instruments mix into.
/// A looping canvas wraps: sound written past its end continues at its start,
/// so a piece rendered into it repeats without a seam.
class AudioBuffer
{
public:
    AudioBuffer(unsigned int sampleRate, unsigned int channelCount, double seconds, bool loops);

    unsigned int sampleRate() const { return m_sampleRate; }
    unsigned int channelCount() const { return static_cast<unsigned int>(m_channels.size()); }
    std::size_t frameCount() const { return m_channels[0].size(); }
    bool loops() const { return m_loops; }

    /// Adds `samples` from frame `first` on, spread over the channels by `pan` (-1 left
    /// to 1 right, equal power); frames outside the canvas wrap when it loops and are dropped otherwise.
    void mix(long long first, const std::vector<float>& samples, float pan = 0.f);

    std::vector<float>& channel(unsigned int index) { return m_channels[index]; }

    /// The magnitude of the loudest sample.
    float peak() const;

    /// The root mean square of every sample of every channel (full scale = 1).
    double rms() const;

    /// Multiplies every sample by `gain`.
    void scale(double gain);

    /// Writes 16-bit samples as OGG/Vorbis or WAV (by extension), creating parent
    /// folders; throws AssetFile::WriteError naming `path` when it cannot.
    void save(const std::string& path) const;

private:
    unsigned int m_sampleRate;
    bool m_loops;
    std::vector<std::vector<float>> m_channels;
};
