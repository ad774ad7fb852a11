#pragma once

#include "Layout.hpp"

/// The sounds the game plays: their files, the volumes they are played at (SFML's
/// scale of 0 to 100), when footsteps fall and where the drip is heard from. Read
/// by the scene, by the asset generator, which masters each file for the volume it
/// is heard at, and by the tests. Data only.
namespace Sounds
{
struct SoundFile
{
    const char* path;
    float volume;
};

/// Played once on the title screen, at SFML's default volume.
inline constexpr SoundFile titleMusic = {"src/Music/Zarrow_and_friends.ogg", 100.f};
/// Looped during play at a tenth of full gain (-20 dB).
inline constexpr SoundFile gameMusic = {"src/Music/Morning.ogg", 10.f};
/// Looped during play beside the aquarium, at SFML's default volume.
inline constexpr SoundFile waterDrip = {"src/SoundEffects/amb_waterdrip_1.ogg", 100.f};
/// One footstep, at SFML's default volume.
inline constexpr SoundFile footstep = {"src/SoundEffects/passos.wav", 100.f};

/// The walking columns of the character's sheet on which a foot meets the floor:
/// a footstep sounds when the animation reaches one of them.
inline constexpr int footstepColumns[2] = {2, 6};

/// The drip is heard relative to the listener, from (x, 0, y) in window pixels: from
/// the aquarium's corner at the start, and from the first move of the house on from
/// this far left of and above the aquarium's corner. It is heard at full gain up to
/// the minimum distance and fades by the attenuation beyond it.
inline constexpr Point dripStart = {1210.f, 480.f};
inline constexpr Point dripFromAquarium = {556.f, 196.f};
inline constexpr float dripMinimumDistance = 200.f;
inline constexpr float dripAttenuation = 5.f;
} // namespace Sounds
