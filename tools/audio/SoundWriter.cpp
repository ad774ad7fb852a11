#include "SoundWriter.hpp"

#include "AudioBuffer.hpp"
#include "Scores.hpp"
#include "SoundEffects.hpp"
#include "Sounds.hpp"

#include <cmath>
#include <filesystem>
#include <string>

namespace
{
constexpr unsigned int sampleRate = 44100;

// The mix. The game music is played quietly, so it is mastered as loud as it
// can be: its peak half a decibel under full scale, the middle of the top
// decibel, since the encoder moves the peak by a quarter of one either way.
// Every other sound is set by its RMS over the whole file,
// against the game music's, each taken at the volume the scene plays it at.
constexpr double gameMusicPeak = 0.944;  // -0.5 dB
struct MixedSound
{
    const Sounds::SoundFile& file;
    AudioBuffer (*render)(unsigned int sampleRate);
    double decibels;   ///< Its level against the game music's, both as heard.
};

// The title music a little above the game music, so that play does not begin
// with a drop to a whisper. The effects must lie between 12 dB under the game
// music and its level. OpenAL plays a mono sound from the centre about 4.5 dB
// down in each speaker, and the drip, heard from beside or behind the
// character, about 5.5 dB down, so both stand above the middle of that range
// here and are heard a little below it.
const MixedSound mixedSounds[] = {
    {Sounds::titleMusic, Scores::titleWaltz, 3.0},
    {Sounds::waterDrip, SoundEffects::waterDrip, -3.0},
    {Sounds::footstep, SoundEffects::footstep, -4.0},
};

double gain(float volume)
{
    return volume / 100.0;
}

std::string below(const std::string& root, const char* path)
{
    return (std::filesystem::path(root) / path).string();
}
} // namespace

namespace SoundWriter
{
void write(const std::string& root)
{
    AudioBuffer gameMusic = Scores::morning(sampleRate);
    gameMusic.scale(gameMusicPeak / gameMusic.peak());
    const double heardGameMusic = gameMusic.rms() * gain(Sounds::gameMusic.volume);
    gameMusic.save(below(root, Sounds::gameMusic.path));

    for (const MixedSound& sound : mixedSounds)
    {
        AudioBuffer canvas = sound.render(sampleRate);
        const double heard = heardGameMusic * std::pow(10.0, sound.decibels / 20.0);
        canvas.scale(heard / (canvas.rms() * gain(sound.file.volume)));
        canvas.save(below(root, sound.file.path));
    }
}
} // namespace SoundWriter
