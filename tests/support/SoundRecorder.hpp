#pragma once

#include "Files.hpp"
#include "WaveFile.hpp"

#include <vector>

namespace testing_support
{
/// Sends everything this program plays to OpenAL's wave driver, which writes it
/// to a file of the program's own: afresh each time SFML opens its audio device
/// (with the first audio object) and complete once the device closes (with the
/// last). OpenAL reads its configuration once, at its first use, so build the
/// recorder before any SFML audio object exists: as a static of the test program.
class SoundRecorder
{
public:
    SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    /// What was played since the device last opened; read it once every audio object is gone.
    WaveFile played() const;

private:
    TempDir m_folder;
};

/// A stretch of a recording, in seconds from its start.
struct Stretch
{
    double from;
    double to;

    double length() const { return to - from; }
};

/// The amplitude of a steady tone of `frequency` Hz in each channel of `wave` over
/// `during` (Hann-windowed, so tones a few hundred Hz apart do not leak into it).
std::vector<double> toneAmplitudes(const WaveFile& wave, double frequency, const Stretch& during);

/// The stretches in which a tone of `frequency` Hz is heard above `level` in some
/// channel, to about 10 ms; gaps shorter than 50 ms do not split a stretch, and
/// stretches shorter than 30 ms (the click of another sound starting) do not count.
std::vector<Stretch> toneHeard(const WaveFile& wave, double frequency, double level);
} // namespace testing_support
