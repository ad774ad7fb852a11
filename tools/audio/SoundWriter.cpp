#include "SoundWriter.hpp"

#include "AudioBuffer.hpp"
#include "Scores.hpp"
#include "SoundEffects.hpp"

#include <filesystem>

namespace
{
constexpr unsigned int sampleRate = 44100;

struct Sound
{
    const char* path;  ///< Below the root.
    AudioBuffer (*render)(unsigned int sampleRate);
};

const Sound sounds[] = {
    {"src/Music/Zarrow_and_friends.ogg", Scores::titleWaltz},
    {"src/Music/Morning.ogg", Scores::morning},
    {"src/SoundEffects/amb_waterdrip_1.ogg", SoundEffects::waterDrip},
    {"src/SoundEffects/passos.wav", SoundEffects::footstep},
};
} // namespace

namespace SoundWriter
{
void write(const std::string& root)
{
    for (const Sound& sound : sounds)
        sound.render(sampleRate).save((std::filesystem::path(root) / sound.path).string());
}
} // namespace SoundWriter
