/*
 * Records what the program plays and measures tones in the recording. The constructor writes an
 * OpenAL configuration that names the wave driver and a file in the recorder's own temporary
 * folder, then points the environment at it; played() parses that file. toneHeard slides a 40 ms
 * window across the recording, asks toneAmplitudes for each window, and joins the loud windows
 * into stretches.
 */
#include "SoundRecorder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testing_support
{
namespace
{
const char* const recordingName = "played.wav";
constexpr double window = 0.04; // seconds of each measurement while looking for a tone
// Window centres step 10 ms, so consecutive windows overlap by 30 ms.
constexpr double hop = 0.01;
constexpr double pi = 3.14159265358979323846;
} // namespace

SoundRecorder::SoundRecorder()
{
    const std::string config = m_folder.file("alsoft.conf");
    std::ofstream(config) << "[general]\ndrivers=wave\n[wave]\nfile=" << m_folder.file(recordingName) << "\n";
    // The test runner names the null driver for every test program; this one records instead.
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", config.c_str(), 1);
}

WaveFile SoundRecorder::played() const
{
    return readWaveFile(m_folder.file(recordingName));
}

std::vector<double> toneAmplitudes(const WaveFile& wave, double frequency, const Stretch& during)
{
    // Seconds become sample indices clamped to the channel: at 48000 Hz, 0.5 to 0.75 s reads
    // samples 24000 up to but not including 36000.
    const auto first = static_cast<std::size_t>(std::max(0.0, during.from) * wave.rate);
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(0.0, during.to) * wave.rate),
                                     wave.channels.empty() ? 0 : wave.channels[0].size());
    std::vector<double> amplitudes;
    for (const std::vector<float>& channel : wave.channels)
    {
        double re = 0.0;
        double im = 0.0;
        double weights = 0.0;
        for (std::size_t i = first; i < end; ++i)
        {
            // Hann weight, 0 at the stretch's first sample and 1 at its middle.
            const double w = 0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(i - first) / static_cast<double>(end - first));
            const double phase = 2.0 * pi * frequency * static_cast<double>(i) / wave.rate;
            re += w * channel[i] * std::cos(phase);
            im += w * channel[i] * std::sin(phase);
            weights += w;
        }
        // A sine of amplitude A correlates to about A/2 times the weight sum, so doubling and
        // dividing by the weights gives A back; no samples gives 0.
        amplitudes.push_back(weights > 0.0 ? 2.0 * std::hypot(re, im) / weights : 0.0);
    }
    return amplitudes;
}

std::vector<Stretch> toneHeard(const WaveFile& wave, double frequency, double level)
{
    std::vector<Stretch> heard;
    for (double centre = window / 2; centre + window / 2 <= wave.seconds(); centre += hop)
    {
        const std::vector<double> amplitudes = toneAmplitudes(wave, frequency, {centre - window / 2, centre + window / 2});
        if (amplitudes.empty() || *std::max_element(amplitudes.begin(), amplitudes.end()) <= level)
            continue;
        // A loud window within 50 ms of the last stretch's end extends that stretch; otherwise it
        // opens a new one at this centre.
        if (!heard.empty() && centre - heard.back().to < 0.05)
            heard.back().to = centre;
        else
            heard.push_back({centre, centre});
    }
    // A sound that starts or stops abruptly clicks at every pitch for a window or two.
    heard.erase(std::remove_if(heard.begin(), heard.end(), [](const Stretch& s) { return s.length() < 0.03; }),
                heard.end());
    return heard;
}
} // namespace testing_support
