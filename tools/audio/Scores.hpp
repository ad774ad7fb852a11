#pragma once

#include "AudioBuffer.hpp"

/// The game's two pieces of music, each rendered whole at `sampleRate` frames a second,
/// at the level its instruments give it: the writer sets the level of the mix.
namespace Scores
{
/// "Morning": the music of play, in F major, 4/4, on a looping canvas. Sixteen
/// bars that end on the dominant, so the loop leads back into its own start.
AudioBuffer morning(unsigned int sampleRate);

/// "Zarrow and friends": the title waltz in G major, 3/4, played once. An
/// introduction, the theme twice, a middle part, the theme again and a coda that
/// slows down into a held tonic chord.
AudioBuffer titleWaltz(unsigned int sampleRate);
} // namespace Scores
