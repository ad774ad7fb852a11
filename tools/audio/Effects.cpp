/*
 * Implements whole-canvas effects as per-sample filters. filterChannels builds one filter per
 * channel from a factory, feeds it that channel's samples and swaps in the output. Room is a
 * Schroeder-style reverb: four damped comb delays are summed and then passed through two allpass
 * stages, all built on the Delay ring buffer. removeDc uses a one-pole high-pass lambda as its
 * filter, while fadeOut scales the tail in place without one.
 */
#include "Effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
/// Runs a fresh `Filter` over every channel, twice on a looping canvas (see the header).
template <typename MakeFilter>
void filterChannels(AudioBuffer& canvas, MakeFilter makeFilter)
{
    // On a looping canvas the first pass only primes the filter; the second pass overwrites its
    // output, so frame 0 is filtered with the state the last frame left.
    const int passes = canvas.loops() ? 2 : 1;
    for (unsigned int c = 0; c < canvas.channelCount(); ++c)
    {
        auto filter = makeFilter(c);
        std::vector<float>& samples = canvas.channel(c);
        // Writing to a separate vector keeps the input unchanged, so the second pass reads the
        // same samples as the first.
        std::vector<float> output(samples.size());
        for (int pass = 0; pass < passes; ++pass)
            for (std::size_t i = 0; i < samples.size(); ++i)
                output[i] = filter(samples[i]);
        samples = std::move(output);
    }
}

class Delay
{
public:
    // A size of at least one keeps front and push in range when a delay rounds down to zero
    // frames.
    explicit Delay(std::size_t frames) : m_line(std::max<std::size_t>(frames, 1), 0.f) {}

    // front holds the value pushed one full line length ago, which makes the line a delay of its
    // size in frames.
    float front() const { return m_line[m_position]; }
    void push(float value)
    {
        m_line[m_position] = value;
        if (++m_position == m_line.size())
            m_position = 0;
    }

private:
    std::vector<float> m_line;
    std::size_t m_position = 0;
};

// A Schroeder room: parallel damped combs, then two allpasses to thicken the echoes.
class Room
{
public:
    Room(unsigned int rate, double seconds, float wet, unsigned int channel)
        : m_wet(wet)
    {
        static constexpr std::array<double, 4> combMs{29.7, 37.1, 41.1, 43.7};
        static constexpr std::array<double, 2> allpassMs{5.0, 1.7};
        // The right channel's lines are slightly longer, so the room sounds wide.
        const double spread = channel == 0 ? 1.0 : 1.023;
        for (double ms : combMs)
        {
            const double delay = ms * spread / 1000.0;
            // For example, 29.7 ms at 44100 Hz truncates to 1309 frames.
            m_combs.emplace_back(static_cast<std::size_t>(delay * rate));
            // Each trip round the comb multiplies by 10^(-3·delay/seconds), so the echo loses 60
            // dB in `seconds`; with 1.5 s and a 29.7 ms comb this is about 0.872.
            m_feedback.push_back(static_cast<float>(std::pow(10.0, -3.0 * delay / seconds)));
            m_damped.push_back(0.f);
        }
        for (double ms : allpassMs)
            m_allpasses.emplace_back(static_cast<std::size_t>(ms * spread / 1000.0 * rate));
    }

    float operator()(float dry)
    {
        float echo = 0.f;
        for (std::size_t i = 0; i < m_combs.size(); ++i)
        {
            const float delayed = m_combs[i].front();
            // A one-pole low-pass in the feedback path dulls the high frequencies a little more on
            // each round trip.
            m_damped[i] += 0.35f * (delayed - m_damped[i]);
            // The 0.25 on the input keeps the sum of four combs near unity gain.
            m_combs[i].push(dry * 0.25f + m_damped[i] * m_feedback[i]);
            echo += delayed;
        }
        for (Delay& allpass : m_allpasses)
        {
            const float delayed = allpass.front();
            // An allpass with gain 0.5 stores input plus half the delayed value and outputs the
            // delayed value minus half the input.
            const float input = echo + 0.5f * delayed;
            allpass.push(input);
            echo = delayed - 0.5f * input;
        }
        // The dry signal passes at full level; `wet` scales only the echo.
        return dry + m_wet * echo;
    }

private:
    float m_wet;
    std::vector<Delay> m_combs;
    std::vector<float> m_feedback;
    std::vector<float> m_damped;
    std::vector<Delay> m_allpasses;
};
} // namespace

namespace Effects
{
void reverb(AudioBuffer& canvas, double seconds, float wet)
{
    filterChannels(canvas, [&](unsigned int c) { return Room(canvas.sampleRate(), seconds, wet, c); });
}

void removeDc(AudioBuffer& canvas)
{
    // The pole 1 - 2π·8/rate puts the cutoff near 8 Hz; at 44100 Hz it is about 0.99886.
    const float pole = static_cast<float>(1.0 - 6.283185307179586 * 8.0 / canvas.sampleRate());
    filterChannels(canvas, [pole](unsigned int) {
        return [pole, previousIn = 0.f, previousOut = 0.f](float in) mutable {
            // y = x - previous x + pole·previous y: a constant input gives zero differences, so
            // the output decays toward zero.
            previousOut = in - previousIn + pole * previousOut;
            previousIn = in;
            return previousOut;
        };
    });
}

void fadeOut(AudioBuffer& canvas, double seconds)
{
    // The length is clamped to the canvas, so 2 s at 44100 Hz is 88200 frames unless the canvas is
    // shorter.
    const std::size_t frames = std::min(canvas.frameCount(), static_cast<std::size_t>(seconds * canvas.sampleRate()));
    const std::size_t first = canvas.frameCount() - frames;
    for (unsigned int c = 0; c < canvas.channelCount(); ++c)
        for (std::size_t i = 0; i < frames; ++i)
            canvas.channel(c)[first + i] *= static_cast<float>(frames - i) / static_cast<float>(frames);
}
} // namespace Effects
