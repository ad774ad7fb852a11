#pragma once

#include "AudioBuffer.hpp"

// The synthesised instruments. Each one mixes a single note or hit into the
// canvas; the ones that use noise take a seed so that every render is the same.
namespace Instruments
{
/// One note for an instrument, placed on the canvas in seconds.
struct Note
{
    double start;       ///< Seconds from the start of the canvas.
    double length;      ///< Seconds the key is held; the sound then dies away.
    int key;            ///< MIDI key number: 60 is middle C, 69 is A at 440 Hz.
    float velocity;     ///< 0 (silent) to 1 (loudest).
    float pan;          ///< -1 left to 1 right.
};

double keyFrequency(int key);

/// Soft electric piano (phase modulation with a decaying index).
void electricPiano(AudioBuffer& out, const Note& note);
/// Plucked string, harp-like: harmonics that die away faster the higher they are.
void pluck(AudioBuffer& out, const Note& note);
/// Round plucked bass.
void bass(AudioBuffer& out, const Note& note);
/// Slow, warm sustained pad.
void pad(AudioBuffer& out, const Note& note);
/// Breathy flute with a delayed vibrato.
void flute(AudioBuffer& out, const Note& note);
/// Music-box celesta.
void celesta(AudioBuffer& out, const Note& note);

/// A soft kick drum at `start` seconds.
void kick(AudioBuffer& out, double start, float velocity);
/// One shake of a shaker at `start` seconds.
void shaker(AudioBuffer& out, double start, float velocity, float pan, unsigned int seed);
/// One drop falling into water, its resonance rising from `hertz`.
void waterDrop(AudioBuffer& out, double start, double hertz, float velocity);
/// One step of a shoe on a wooden floor: heel, then toe.
void footstep(AudioBuffer& out, double start, float velocity, unsigned int seed);
} // namespace Instruments
