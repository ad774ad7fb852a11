#pragma once

/// The volumes the scene plays its sounds at, on SFML's scale of 0 to 100: read
/// by the scene and by the asset generator, which masters each file for the
/// volume it is heard at.
namespace Volumes
{
/// The game music, at a tenth of full gain (-20 dB).
inline constexpr float gameMusic = 10.f;
/// The title music, the water drip and the footsteps, which keep SFML's default.
inline constexpr float unchanged = 100.f;
} // namespace Volumes
