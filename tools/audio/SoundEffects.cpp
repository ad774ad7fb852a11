/*
 * Renders each sound effect from instrument calls into its own mono canvas, then applies effects.
 * The drip places four drops at fixed times, pitches and velocities on a looping 2.6 s canvas with
 * reverb. The footstep is one step in 0.2 s, started 3 ms in, with a 30 ms fade at the end.
 */
#include "SoundEffects.hpp"

#include "Effects.hpp"
#include "Instruments.hpp"

#include <array>

namespace SoundEffects
{
AudioBuffer waterDrip(unsigned int sampleRate)
{
    struct Drop
    {
        double time;
        double hertz;
        float velocity;
    };
    static constexpr std::array<Drop, 4> drops{{{0.12, 1150.0, 1.f}, {0.83, 900.0, 0.7f}, {1.31, 1400.0, 0.5f},
                                                {2.05, 1020.0, 0.85f}}};
    AudioBuffer canvas(sampleRate, 1, 2.6, true);
    for (const Drop& drop : drops)
        Instruments::waterDrop(canvas, drop.time, drop.hertz, drop.velocity);
    Effects::reverb(canvas, 1.2, 0.35f);
    Effects::removeDc(canvas);
    return canvas;
}

AudioBuffer footstep(unsigned int sampleRate)
{
    AudioBuffer canvas(sampleRate, 1, 0.2, false);
    Instruments::footstep(canvas, 0.003, 1.f, 7u);
    Effects::removeDc(canvas);
    Effects::fadeOut(canvas, 0.03);
    return canvas;
}
} // namespace SoundEffects
