#pragma once

#include "AudioBuffer.hpp"

/// The game's two sound effects, each rendered whole at `sampleRate` frames a second,
/// at the level its instruments give it: the writer sets the level of the mix.
namespace SoundEffects
{
/// A few drops at uneven times in a damp echoing room, mono; the canvas loops,
/// so the last echoes ring on into the first drop.
AudioBuffer waterDrip(unsigned int sampleRate);

/// One footstep on a wooden floor, mono.
AudioBuffer footstep(unsigned int sampleRate);
} // namespace SoundEffects
