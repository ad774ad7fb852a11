#pragma once

#include "AudioBuffer.hpp"

// Whole-canvas effects. On a looping canvas each one runs over the canvas twice
// and keeps the second pass, so its state at the start is the state the end left.
namespace Effects
{
/// Adds a small room: `seconds` for the echo to fall by 60 dB, `wet` its level.
void reverb(AudioBuffer& canvas, double seconds, float wet);

/// Removes the constant offset (a gentle high-pass far below the music).
void removeDc(AudioBuffer& canvas);

/// Fades the last `seconds` linearly down to silence.
void fadeOut(AudioBuffer& canvas, double seconds);
} // namespace Effects
