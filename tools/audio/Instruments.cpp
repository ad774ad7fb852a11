/*
 * Synthesises instrument notes and percussion hits sample by sample and mixes them into an
 * AudioBuffer. The building blocks are small generators: a table-lookup sine with a 32-bit
 * fixed-point phase, an xorshift noise source, an exponential Decay and a Gate envelope. Each
 * instrument copies its generators by value into a mutable lambda. render calls that lambda once
 * per frame for a set time, fades its last 10 ms and mixes the result at the start time. The
 * pitched instruments take a Note and get their frequency from keyFrequency, then combine the
 * generators with their own partial ratios, decays and levels.
 */
#include "Instruments.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
using Instruments::Note;

constexpr double twoPi = 6.283185307179586;

// A table and a fixed-point phase keep synthesis fast enough to regenerate the
// whole tree in a test.
class SineTable
{
public:
    // Twelve bits give a table of 4096 steps per turn.
    static constexpr unsigned int bits = 12;

    SineTable()
    {
        // Filling size + 1 entries means the last one equals sin of a full turn, so interpolation
        // at the top index can read index + 1 in bounds.
        for (std::size_t i = 0; i <= size; ++i)
            m_values[i] = static_cast<float>(std::sin(twoPi * static_cast<double>(i) / size));
    }

    /// sin of a phase given in 1/2^32 of a turn.
    float operator()(std::uint32_t phase) const
    {
        // The top 12 bits pick the entry; a half-turn phase of 0x80000000 gives index 2048.
        const std::uint32_t index = phase >> (32 - bits);
        // The low 20 bits become a fraction in [0, 1) for linear interpolation between
        // neighbouring entries.
        const float fraction = static_cast<float>(phase & ((1u << (32 - bits)) - 1)) / (1u << (32 - bits));
        return m_values[index] + (m_values[index + 1] - m_values[index]) * fraction;
    }

    /// `cycles` as a phase in 1/2^32 of a turn.
    static std::uint32_t turns(double cycles)
    {
        const double fraction = cycles - std::floor(cycles);
        // Only the fractional turn is kept, so -0.25 cycles becomes 0.75. A product that rounds to
        // exactly 2^32 becomes 0 in the uint32 cast, which is the same phase.
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(fraction * 4294967296.0)));
    }

private:
    static constexpr std::size_t size = std::size_t{1} << bits;
    std::array<float, size + 1> m_values{};
};

// One table is shared by every oscillator and built once at static initialisation.
const SineTable sine;

/// A sine at a frequency that may change from frame to frame.
class Oscillator
{
public:
    Oscillator(double hertz, double rate) : m_rate(rate) { setHertz(hertz); }

    // The step is the turns per frame: 440 Hz at 44100 Hz is about 0.00998 turn, roughly 42.85
    // million units.
    void setHertz(double hertz) { m_step = SineTable::turns(hertz / m_rate); }

    /// The next sample, its phase shifted by `offset` turns (for phase modulation).
    float next(float offset = 0.f)
    {
        const float value = offset == 0.f ? sine(m_phase) : sine(m_phase + SineTable::turns(offset));
        // Unsigned overflow wraps the phase at each full turn.
        m_phase += m_step;
        return value;
    }

private:
    double m_rate;
    std::uint32_t m_phase = 0;
    std::uint32_t m_step = 0;
};

// xorshift32: a fixed, portable sequence (the standard distributions are not).
class Noise
{
public:
    // Multiplying by an odd constant spreads neighbouring seeds apart; seed 0 still starts at 1.
    explicit Noise(unsigned int seed) : m_state(seed * 2654435761u | 1u) {}  // never 0, where xorshift sticks

    /// Uniform in [-1, 1).
    float next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Dividing the 32-bit state by 2^31 and subtracting 1 maps it onto -1 up to just under 1.
        return static_cast<float>(m_state) / 2147483648.f - 1.f;
    }

private:
    std::uint32_t m_state;
};

/// exp(-t / seconds), frame by frame.
class Decay
{
public:
    // After seconds·rate frames the value has fallen to 1/e; the first next() returns 1.
    Decay(double seconds, double rate) : m_factor(std::exp(-1.0 / (seconds * rate))) {}

    float next()
    {
        const double value = m_value;
        m_value *= m_factor;
        return static_cast<float>(value);
    }

private:
    double m_value = 1.0;
    double m_factor;
};

/// A key's envelope, frame by frame: a linear rise over `attack` seconds, held
/// while the key is down (`length` seconds), then falling with time constant `release`.
class Gate
{
public:
    Gate(double attack, double length, double release, double rate)
        : m_attackFrames(std::max(1.0, attack * rate))
        , m_heldFrames(static_cast<long long>(length * rate))
        , m_release(release, rate)
    {
    }

    float next()
    {
        // For example, a 0.004 s attack at 44100 Hz lasts 176.4 frames, so frame 88 gives about
        // 0.5.
        const float rise = m_frame < m_attackFrames ? static_cast<float>(m_frame / m_attackFrames) : 1.f;
        // The release Decay advances only after the held frames, so the release always starts from
        // 1 at key-up.
        const float fall = m_frame < m_heldFrames ? 1.f : m_release.next();
        ++m_frame;
        return rise * fall;
    }

private:
    double m_attackFrames;
    long long m_heldFrames;
    long long m_frame = 0;
    Decay m_release;
};

/// Mixes `seconds` of voice(), called once a frame, from `start` on at `pan`; the
/// last few milliseconds fade out, so a tail cut short never clicks.
template <typename Voice>
void render(AudioBuffer& out, double start, double seconds, float pan, Voice voice)
{
    const double rate = out.sampleRate();
    // The duration is truncated to whole frames.
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (float& sample : samples)
        sample = voice();
    // The fade lasts 10 ms, which is 441 frames at 44100 Hz, but never more than the rendered
    // samples.
    const std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(0.01 * rate));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    // The start is rounded to the nearest frame; mix then wraps or drops frames past the canvas
    // edges.
    out.mix(std::llround(start * rate), samples, pan);
}

/// How long a released note is rendered: until its release has fallen by about 45 dB.
double tail(const Note& note, double release)
{
    // Five release time constants leave e^-5, about 0.0067 of the level.
    return note.length + 5.0 * release;
}

/// Oscillators at `hertz` times each ratio.
template <std::size_t count>
std::vector<Oscillator> partials(double hertz, const std::array<double, count>& ratios, double rate)
{
    std::vector<Oscillator> oscillators;
    for (double ratio : ratios)
        oscillators.emplace_back(hertz * ratio, rate);
    return oscillators;
}
} // namespace

namespace Instruments
{
double keyFrequency(int key)
{
    // This is equal temperament on A = 440 Hz: key 60 gives about 261.63 Hz and key 81 gives 880
    // Hz.
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

void electricPiano(AudioBuffer& out, const Note& note)
{
    const double f = keyFrequency(note.key);
    const double rate = out.sampleRate();
    const double release = 0.12;
    const float level = 0.32f * note.velocity;
    // Dividing by 2π turns a modulation index in radians into turns for Oscillator::next; the
    // index runs from 0.3 to 1.5 with velocity.
    const float depth = (0.3f + 1.2f * note.velocity) / static_cast<float>(twoPi);
    Gate gate(0.004, note.length, release, rate);
    // Low notes ring longer: 1.6 s at 220 Hz and 0.8 s at 880 Hz, clamped to 0.4 to 3 s.
    Decay body(std::clamp(1.6 * std::sqrt(220.0 / f), 0.4, 3.0), rate);
    Decay brightness(0.35, rate);
    Decay tine(0.025, rate);
    Oscillator carrier(f, rate);
    Oscillator modulator(f, rate);
    Oscillator bell(7.0 * f, rate);
    // The mutable lambda owns copies of the generators, so each call advances render's copies and
    // not the locals.
    render(out, note.start, tail(note, release), note.pan, [=]() mutable {
        // As brightness decays, the index falls toward a floor of 0.15/2π, so the tone loses
        // overtones over time.
        const float index = depth * brightness.next() + 0.15f / static_cast<float>(twoPi);
        // A partial at 7f fades within about 25 ms, giving a short bell-like tine at the attack.
        const float tone = carrier.next(index * modulator.next()) + 0.12f * tine.next() * bell.next();
        return level * gate.next() * body.next() * tone;
    });
}

void pluck(AudioBuffer& out, const Note& note)
{
    static constexpr std::array<double, 6> ratios{1, 2, 3, 4, 5, 6};
    const double f = keyFrequency(note.key);
    const double rate = out.sampleRate();
    // The decay scales with (220/f)^0.4: 1.1 s at 220 Hz and about 0.63 s at 880 Hz, clamped to
    // 0.25 to 2 s.
    const double decay = std::clamp(1.1 * std::pow(220.0 / f, 0.4), 0.25, 2.0);
    const double release = 0.15;
    const float level = 0.22f * note.velocity;
    std::array<float, ratios.size()> amplitudes{};
    std::vector<Decay> decays;
    for (std::size_t h = 0; h < ratios.size(); ++h)
    {
        // Amplitudes fall as 1/h^1.4, so harmonic 2 is about 0.38 and harmonic 3 about 0.21 of the
        // fundamental.
        amplitudes[h] = static_cast<float>(1.0 / std::pow(ratios[h], 1.4));
        // Dividing by 1 + 0.7h makes the sixth harmonic decay 4.5 times faster than the
        // fundamental.
        decays.emplace_back(decay / (1.0 + 0.7 * static_cast<double>(h)), rate);
    }
    std::vector<Oscillator> harmonics = partials(f, ratios, rate);
    Gate gate(0.002, note.length, release, rate);
    render(out, note.start, tail(note, release), note.pan, [=]() mutable {
        float sum = 0.f;
        for (std::size_t h = 0; h < ratios.size(); ++h)
            sum += amplitudes[h] * decays[h].next() * harmonics[h].next();
        return level * gate.next() * sum;
    });
}

void bass(AudioBuffer& out, const Note& note)
{
    static constexpr std::array<double, 4> ratios{1, 2, 3, 4};
    static constexpr std::array<float, 4> amplitudes{1.f, 0.45f, 0.22f, 0.1f};
    const double f = keyFrequency(note.key);
    const double rate = out.sampleRate();
    const double release = 0.08;
    const float level = 0.45f * note.velocity;
    std::vector<Decay> decays;
    for (std::size_t h = 0; h < ratios.size(); ++h)
        decays.emplace_back(1.0 / (0.8 + 2.5 * static_cast<double>(h)), rate);
    std::vector<Oscillator> harmonics = partials(f, ratios, rate);
    Gate gate(0.006, note.length, release, rate);
    render(out, note.start, tail(note, release), note.pan, [=]() mutable {
        float sum = 0.f;
        for (std::size_t h = 0; h < ratios.size(); ++h)
            sum += amplitudes[h] * decays[h].next() * harmonics[h].next();
        // A little saturation rounds the attack like a string on wood.
        return level * gate.next() * std::tanh(1.4f * sum);
    });
}

void pad(AudioBuffer& out, const Note& note)
{
    // Two voices a few cents apart beat slowly, which makes the pad breathe.
    static constexpr std::array<double, 3> ratios{0.9965, 1.0035, 2.0};
    // The 0.45 s attack on the gate below gives the pad its slow swell.
    const double release = 0.4;
    const float level = 0.06f * note.velocity;
    // The two detuned voices sit about 6 cents either side of the key; at 220 Hz they differ by
    // about 1.54 Hz and beat that often each second.
    std::vector<Oscillator> voices = partials(keyFrequency(note.key), ratios, out.sampleRate());
    Gate gate(0.45, note.length, release, out.sampleRate());
    render(out, note.start, tail(note, release), note.pan, [=]() mutable {
        const float tone = voices[0].next() + voices[1].next() + 0.3f * voices[2].next();
        return level * gate.next() * tone;
    });
}

void flute(AudioBuffer& out, const Note& note)
{
    static constexpr std::array<double, 3> ratios{1, 2, 3};
    const double f = keyFrequency(note.key);
    const double rate = out.sampleRate();
    const double release = 0.09;
    const float level = 0.3f * note.velocity;
    std::vector<Oscillator> harmonics = partials(f, ratios, rate);
    Oscillator wobble(5.2, rate);
    // Key and start time in milliseconds form the seed, so notes differ from one another but each
    // render repeats exactly.
    Noise breath(static_cast<unsigned int>(note.key) * 7919u + static_cast<unsigned int>(note.start * 1000.0));
    float breathLow = 0.f;
    long long frame = 0;
    Gate gate(0.03, note.length, release, rate);
    Decay chiff(0.04, rate);
    // A 5 s decay makes a long-held note slowly lose level as well as breath.
    Decay breathOut(5.0, rate);
    render(out, note.start, tail(note, release), note.pan, [=]() mutable {
        // The vibrato comes in only once the note has settled.
        const double settled = std::clamp((static_cast<double>(frame++) / rate - 0.25) / 0.3, 0.0, 1.0);
        // Full vibrato is ±0.45 %, about 7.8 cents, at 5.2 Hz.
        const double vibrato = 1.0 + 0.0045 * settled * wobble.next();
        for (std::size_t h = 0; h < ratios.size(); ++h)
            harmonics[h].setHertz(f * ratios[h] * vibrato);
        // A one-pole low-pass on the noise softens it into breath; the chiff triples the breath
        // level at the very start and then fades in 40 ms.
        breathLow += 0.1f * (breath.next() - breathLow);
        const float tone = harmonics[0].next() + 0.22f * harmonics[1].next() + 0.07f * harmonics[2].next()
                           + 0.25f * (1.f + 2.f * chiff.next()) * breathLow;
        return level * gate.next() * breathOut.next() * tone;
    });
}

void celesta(AudioBuffer& out, const Note& note)
{
    static constexpr std::array<double, 4> ratios{1, 2, 3, 5.4};
    static constexpr std::array<float, 4> amplitudes{1.f, 0.3f, 0.12f, 0.1f};
    const double f = keyFrequency(note.key);
    const double rate = out.sampleRate();
    // The decay scales with the square root of 440/f: 1.2 s at 440 Hz and about 0.85 s at 880 Hz,
    // clamped to 0.3 to 2 s.
    const double decay = std::clamp(1.2 * std::sqrt(440.0 / f), 0.3, 2.0);
    const double release = 0.25;
    const float level = 0.25f * note.velocity;
    // The decays follow the order of the ratios; the inharmonic 5.4 partial dies within about 40
    // ms as a strike.
    std::vector<Decay> decays{Decay(decay, rate), Decay(decay / 3, rate), Decay(decay / 6, rate), Decay(0.04, rate)};
    std::vector<Oscillator> harmonics = partials(f, ratios, rate);
    Gate gate(0.001, note.length, release, rate);
    render(out, note.start, tail(note, release), note.pan, [=]() mutable {
        float sum = 0.f;
        for (std::size_t h = 0; h < ratios.size(); ++h)
            sum += amplitudes[h] * decays[h].next() * harmonics[h].next();
        return level * gate.next() * sum;
    });
}

void kick(AudioBuffer& out, double start, float velocity)
{
    const double rate = out.sampleRate();
    Oscillator tone(118.0, rate);
    // The gate holds for 1 s but the hit lasts only 0.45 s, so the gate only supplies the 2 ms
    // attack.
    Gate gate(0.002, 1.0, 1.0, rate);
    Decay body(0.13, rate);
    Decay drop(0.035, rate);
    render(out, start, 0.45, 0.f, [=]() mutable {
        // The pitch starts at 118 Hz and falls toward 48 Hz with a 35 ms time constant.
        tone.setHertz(48.0 + 70.0 * drop.next());
        return 0.55f * velocity * gate.next() * body.next() * tone.next();
    });
}

void shaker(AudioBuffer& out, double start, float velocity, float pan, unsigned int seed)
{
    Noise noise(seed);
    float previous = 0.f;
    Gate gate(0.008, 1.0, 1.0, out.sampleRate());
    Decay decay(0.03, out.sampleRate());
    render(out, start, 0.15, pan, [=]() mutable {
        // The difference of successive samples keeps only the hiss.
        const float white = noise.next();
        // Subtracting successive noise samples is a first difference, which cuts the low
        // frequencies.
        const float hiss = white - previous;
        previous = white;
        return 0.05f * velocity * gate.next() * decay.next() * hiss;
    });
}

void waterDrop(AudioBuffer& out, double start, double hertz, float velocity)
{
    const double rate = out.sampleRate();
    Oscillator bubble(hertz, rate);
    Oscillator splash(0.45 * hertz, rate);
    Gate gate(0.0008, 1.0, 1.0, rate);
    // As `closing` decays, the bubble's pitch rises from `hertz` toward 2.3 times it, so 1000 Hz
    // ends near 2300 Hz.
    Decay closing(0.012, rate);
    Decay ring(0.028, rate);
    Decay plop(0.008, rate);
    render(out, start, 0.25, 0.f, [=]() mutable {
        // A drop's bubble resonates at a pitch that rises quickly as it closes.
        bubble.setHertz(hertz * (1.0 + 1.3 * (1.0 - closing.next())));
        // The splash sits at 0.45 times the drop's pitch and fades within about 8 ms, adding a low
        // plop under the ring.
        const float tone = ring.next() * bubble.next() + 0.35f * plop.next() * splash.next();
        return 0.6f * velocity * gate.next() * tone;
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
        // Each contact gets its own seed, `seed` for the heel and `seed` + 101 for the toe.
        Noise noise(seed + static_cast<unsigned int>(c) * 101u);
        float scuff = 0.f;
        Oscillator tone(contact.thumpHertz, rate);
        Gate gate(0.0015, 1.0, 1.0, rate);
        Decay drop(0.015, rate);
        Decay thump(0.035, rate);
        Decay scrape(0.018, rate);
        // The toe sounds 52 ms after the heel, and each contact lasts 0.14 s.
        render(out, start + contact.delay, 0.14, 0.f, [=]() mutable {
            // The thump starts 1.8 times higher and falls to its base pitch within a few tens of
            // milliseconds.
            tone.setHertz(contact.thumpHertz * (1.0 + 0.8 * drop.next()));
            // The smoothing factor low-passes the scuff noise, so the heel at 0.18 sounds duller
            // than the toe at 0.35.
            scuff += contact.smoothing * (noise.next() - scuff);
            const float body = thump.next() * tone.next() + 0.9f * scrape.next() * scuff;
            return 0.7f * velocity * contact.level * gate.next() * body;
        });
    }
}
} // namespace Instruments
