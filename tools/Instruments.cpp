/*
 * Synthesises instrument notes and percussion hits by adding them into an AudioBuffer. Each public
 * function sets up a few constants and passes a lambda to render, which turns the start time into
 * a frame index and calls the lambda once per frame with the time since the note began. Tones are
 * read from one shared sine table that takes cycles rather than radians, shaped by gate and by
 * exponential decays. Noise voices draw from seeded xorshift generators, so the output is the same
 * on every run.
 */
#include "Instruments.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace
{
constexpr double twoPi = 6.283185307179586;

// A table keeps synthesis fast enough to regenerate the whole tree in a test.
class SineTable
{
public:
    SineTable()
    {
        // The loop runs to size inclusive, so the table has size + 1 entries. The last entry
        // repeats sin(2 pi), which lets the interpolation read index + 1 even when index is size -
        // 1.
        for (std::size_t i = 0; i <= size; ++i)
            m_values[i] = static_cast<float>(std::sin(twoPi * static_cast<double>(i) / size));
    }

    /// sin(2 pi cycles).
    float operator()(double cycles) const
    {
        // Only the fractional part of cycles is kept, so any cycle count wraps into one period.
        // For example, 2.25 cycles becomes 0.25, giving position 1024, and entry 1024 is sin(pi /
        // 2) = 1.
        const double position = (cycles - std::floor(cycles)) * size;
        const auto index = static_cast<std::size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        // Interpolates linearly between the two neighbouring table entries.
        return m_values[index] + (m_values[index + 1] - m_values[index]) * fraction;
    }

private:
    static constexpr std::size_t size = 4096;
    std::array<float, size + 1> m_values{};
};

// The one table used by every voice in this file, filled during static initialisation.
const SineTable sine;

// xorshift32: a fixed, portable sequence (the standard distributions are not).
class Noise
{
public:
    // Scrambles the seed by a multiplication, so neighbouring seeds such as 7 and 8 start from
    // unrelated states.
    explicit Noise(unsigned int seed) : m_state(seed * 2654435761u + 1u) {}

    /// Uniform in [-1, 1).
    float next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The state divided by 2^31 lies in [0, 2), so subtracting 1 gives [-1, 1). For example, a
        // state of 2^31 yields 0.
        return static_cast<float>(m_state) / 2147483648.f - 1.f;
    }

private:
    std::uint32_t m_state;
};

/// 0 before `attack` ends rises linearly to 1; after the key is released at
/// `length`, falls away with time constant `release`.
float gate(double t, double attack, double length, double release)
{
    // With attack 0.004 s, t = 0.002 gives rise 0.5. After release the gain falls to about 0.37 at
    // one release time and about 0.0025 at six, which is why the instruments render note.length +
    // 6 * release.
    const double rise = t < attack ? t / attack : 1.0;
    const double fall = t < length ? 1.0 : std::exp(-(t - length) / release);
    return static_cast<float>(rise * fall);
}

/// Calls voice(t) for every frame from `start` for `seconds` and mixes the result at `pan`.
template <typename Voice>
void render(AudioBuffer& out, double start, double seconds, float pan, Voice voice)
{
    const double rate = out.sampleRate();
    // The first frame is rounded to the nearest frame, while the frame count is truncated. At
    // 44100 Hz, start 1.0 s maps to frame 44100 and 0.25 s lasts 11025 frames.
    const auto first = static_cast<long long>(std::llround(start * rate));
    const auto frames = static_cast<long long>(seconds * rate);
    for (long long i = 0; i < frames; ++i)
        out.add(first + i, voice(static_cast<double>(i) / rate), pan);
}
} // namespace

namespace instruments
{
double keyFrequency(int key)
{
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

void electricPiano(AudioBuffer& out, const Note& note)
{
    const double f = keyFrequency(note.key);
    // Lower notes ring longer: 220 Hz decays with time constant 1.6 s and 880 Hz with 0.8 s,
    // clamped between 0.4 s and 3 s.
    const double decay = std::clamp(1.6 * std::sqrt(220.0 / f), 0.4, 3.0);
    const double release = 0.12;
    const float level = 0.32f * note.velocity;
    // Velocity sets the starting modulation depth, so harder notes start brighter. The index then
    // falls toward 0.15 with a time constant of 0.35 s.
    const double depth = 0.3 + 1.2 * note.velocity;
    render(out, note.start, note.length + 6 * release, note.pan, [=](double t) {
        const double index = depth * std::exp(-t / 0.35) + 0.15;
        // A bright metallic click at seven times the pitch, almost gone after a tenth of a second.
        const double tine = 0.12 * std::exp(-t / 0.025) * sine(7.0 * f * t);
        // Divides the index by twoPi because sine takes cycles, so an index given in radians
        // becomes a phase offset in cycles.
        const float body = sine(f * t + index / twoPi * sine(f * t));
        return level * gate(t, 0.004, note.length, release) * static_cast<float>(std::exp(-t / decay))
               * (body + static_cast<float>(tine));
    });
}

void pluck(AudioBuffer& out, const Note& note)
{
    const double f = keyFrequency(note.key);
    // Decay shortens with pitch: 1.1 s at 220 Hz, clamped to 0.25 to 2 s.
    const double decay = std::clamp(1.1 * std::pow(220.0 / f, 0.4), 0.25, 2.0);
    const double release = 0.15;
    const float level = 0.22f * note.velocity;
    render(out, note.start, note.length + 6 * release, note.pan, [=](double t) {
        float sum = 0.f;
        for (int h = 1; h <= 6; ++h)
        {
            // Each higher partial decays faster and starts quieter. The sixth dies 4.5 times
            // faster than the fundamental, at amplitude 1 / 6^1.4.
            const double partialDecay = decay / (1.0 + 0.7 * (h - 1));
            sum += static_cast<float>(std::exp(-t / partialDecay) / std::pow(h, 1.4)) * sine(h * f * t);
        }
        return level * gate(t, 0.002, note.length, release) * sum;
    });
}

void bass(AudioBuffer& out, const Note& note)
{
    // Relative levels of harmonics 1 to 4. Harmonic h decays at rate 0.8 + 2.5 * (h - 1) per
    // second.
    static constexpr std::array<float, 4> partials{1.f, 0.45f, 0.22f, 0.1f};
    const double f = keyFrequency(note.key);
    const double release = 0.08;
    const float level = 0.45f * note.velocity;
    render(out, note.start, note.length + 6 * release, note.pan, [=](double t) {
        float sum = 0.f;
        for (std::size_t h = 0; h < partials.size(); ++h)
            sum += partials[h] * static_cast<float>(std::exp(-t * (0.8 + 2.5 * h))) * sine((h + 1) * f * t);
        // tanh rounds off the peaks of the summed partials, keeping the shaped sum within (-1, 1)
        // before the level is applied.
        return level * gate(t, 0.006, note.length, release) * std::tanh(1.4f * sum);
    });
}

void pad(AudioBuffer& out, const Note& note)
{
    const double f = keyFrequency(note.key);
    const double release = 0.6;
    // A low level, because several pad notes sound together, each with three sines.
    const float level = 0.06f * note.velocity;
    render(out, note.start, note.length + 6 * release, note.pan, [=](double t) {
        // Two voices a few cents apart beat slowly, which makes the pad breathe.
        const float tone = sine(f * 0.9965 * t) + sine(f * 1.0035 * t) + 0.3f * sine(2.0 * f * t);
        return level * gate(t, 0.45, note.length, release) * tone;
    });
}

void flute(AudioBuffer& out, const Note& note)
{
    const double f = keyFrequency(note.key);
    const double release = 0.09;
    const float level = 0.3f * note.velocity;
    const double rate = out.sampleRate();
    // Phase is accumulated per frame instead of computed as f * t, because vibrato makes the
    // frequency vary. The lambda is mutable and captures phase and the noise state by copy, so
    // each render owns its own accumulators.
    double phase = 0.0;
    // Seeds the breath noise from the key and the start in milliseconds, so notes differ from one
    // another but repeat exactly on every run.
    Noise breath(static_cast<unsigned int>(note.key) * 7919u + static_cast<unsigned int>(note.start * 1000.0));
    float breathLow = 0.f;
    render(out, note.start, note.length + 6 * release, note.pan, [=](double t) mutable {
        // Vibrato depth ramps from 0 at 0.25 s to its full 0.45 % at 0.55 s, at 5.2 Hz.
        const double vibrato = 0.0045 * std::min(1.0, std::max(0.0, (t - 0.25) / 0.3)) * sine(5.2 * t);
        phase += f * (1.0 + vibrato) / rate;
        // A one-pole low-pass with coefficient 0.1 softens the noise into breath. onset triples
        // the breath at the attack and fades with a time constant of 0.04 s.
        breathLow += 0.1f * (breath.next() - breathLow);
        const float onset = 1.f + 2.f * static_cast<float>(std::exp(-t / 0.04));
        const float tone = sine(phase) + 0.22f * sine(2.0 * phase) + 0.07f * sine(3.0 * phase)
                           + 0.25f * onset * breathLow;
        const double swell = 1.0 - std::exp(-t / 0.03);
        return level * gate(t, 0.02, note.length, release) * static_cast<float>(swell * std::exp(-t / 5.0)) * tone;
    });
}

void celesta(AudioBuffer& out, const Note& note)
{
    const double f = keyFrequency(note.key);
    // Harmonics 2 and 3 decay three and six times faster than the fundamental. The inharmonic 5.4
    // times partial gives a short strike.
    const double decay = std::clamp(1.2 * std::sqrt(440.0 / f), 0.3, 2.0);
    const double release = 0.25;
    const float level = 0.25f * note.velocity;
    render(out, note.start, note.length + 6 * release, note.pan, [=](double t) {
        const float tone = static_cast<float>(std::exp(-t / decay)) * sine(f * t)
                           + 0.3f * static_cast<float>(std::exp(-t / (decay / 3))) * sine(2.0 * f * t)
                           + 0.12f * static_cast<float>(std::exp(-t / (decay / 6))) * sine(3.0 * f * t)
                           + 0.1f * static_cast<float>(std::exp(-t / 0.04)) * sine(5.4 * f * t);
        return level * gate(t, 0.001, note.length, release) * tone;
    });
}

void kick(AudioBuffer& out, double start, float velocity)
{
    const double rate = out.sampleRate();
    double phase = 0.0;
    render(out, start, 0.45, 0.f, [=](double t) mutable {
        // The kick's pitch slides from 118 Hz down to 48 Hz. Gate length 1.0 exceeds the 0.45 s
        // rendered, so only the attack of the gate acts and the exp(-t / 0.13) term does the
        // fading.
        phase += (48.0 + 70.0 * std::exp(-t / 0.035)) / rate;
        return 0.55f * velocity * gate(t, 0.002, 1.0, 1.0) * static_cast<float>(std::exp(-t / 0.13)) * sine(phase);
    });
}

void shaker(AudioBuffer& out, double start, float velocity, float pan, unsigned int seed)
{
    // Each hit has its own sequence from seed, so callers passing distinct seeds get hits that
    // sound different.
    Noise noise(seed);
    float previous = 0.f;
    render(out, start, 0.15, pan, [=](double t) mutable {
        // The difference of successive samples keeps only the hiss.
        const float white = noise.next();
        const float hiss = white - previous;
        previous = white;
        return 0.05f * velocity * gate(t, 0.008, 1.0, 1.0) * static_cast<float>(std::exp(-t / 0.03)) * hiss;
    });
}

void waterDrop(AudioBuffer& out, double start, double hertz, float velocity)
{
    const double rate = out.sampleRate();
    double phase = 0.0;
    render(out, start, 0.25, 0.f, [=](double t) mutable {
        // A drop's bubble resonates at a pitch that rises quickly as it closes.
        phase += hertz * (1.0 + 1.3 * (1.0 - std::exp(-t / 0.012))) / rate;
        const float ring = static_cast<float>(std::exp(-t / 0.028)) * sine(phase);
        // A low thud at 0.45 times the drop's pitch, fading within about 0.03 s.
        const float plop = 0.35f * static_cast<float>(std::exp(-t / 0.008)) * sine(0.45 * hertz * t);
        return 0.6f * velocity * gate(t, 0.0008, 1.0, 1.0) * (ring + plop);
    });
}

void footstep(AudioBuffer& out, double start, float velocity, unsigned int seed)
{
    struct Contact
    {
        double delay;
        float level;
        double thumpHertz;
        float smoothing;
    };
    // Heel first, dull and heavy; then the toe, lighter and brighter.
    static constexpr std::array<Contact, 2> contacts{{{0.0, 1.f, 55.0, 0.18f}, {0.052, 0.5f, 75.0, 0.35f}}};
    const double rate = out.sampleRate();
    for (std::size_t c = 0; c < contacts.size(); ++c)
    {
        const Contact contact = contacts[c];
        // The heel uses seed and the toe seed + 101, so the two contacts scrape differently.
        Noise noise(seed + static_cast<unsigned int>(c) * 101u);
        float scuff = 0.f;
        double phase = 0.0;
        render(out, start + contact.delay, 0.16, 0.f, [=](double t) mutable {
            phase += contact.thumpHertz * (1.0 + 0.8 * std::exp(-t / 0.015)) / rate;
            const float thump = static_cast<float>(std::exp(-t / 0.035)) * sine(phase);
            // smoothing is the low-pass coefficient: 0.18 leaves the heel duller, 0.35 leaves the
            // toe brighter.
            scuff += contact.smoothing * (noise.next() - scuff);
            const float scrape = 0.9f * static_cast<float>(std::exp(-t / 0.018)) * scuff;
            return 0.7f * velocity * contact.level * gate(t, 0.0015, 1.0, 1.0) * (thump + scrape);
        });
    }
}
} // namespace instruments
