#pragma once

#include <SFML/Config.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <string>

/// Overlap tests between sprites. The pixel test reads per-texture alpha masks
/// that a process-wide store builds on first use and keeps until exit, keyed by
/// texture address and never refreshed: a texture that has a mask must keep its
/// address and picture until exit (only loadTextureWithMask may change it).
namespace Collision
{
/// True when some window pixel lies on a texel of each sprite whose alpha exceeds `alphaLimit`;
/// false, with no mask built, when the bounds only touch or a sprite has no texture.
bool pixelsOverlap(const sf::Sprite& spriteA, const sf::Sprite& spriteB, sf::Uint8 alphaLimit);

/// Loads `path` into `texture` and stores its mask, replacing an older one; false when either
/// load fails, and then nothing is stored.
bool loadTextureWithMask(sf::Texture& texture, const std::string& path);

/// The centre of the sprite's global bounds.
sf::Vector2f spriteCentre(const sf::Sprite& sprite);

/// The texture rectangle's size times the sprite's scale, sign included.
sf::Vector2f spriteSize(const sf::Sprite& sprite);

/// Each sprite as a circle of radius (width + height) / 4; touching counts.
bool circlesOverlap(const sf::Sprite& spriteA, const sf::Sprite& spriteB);

/// Each sprite as its transformed texture rectangle (separating axes); touching counts.
bool boxesOverlap(const sf::Sprite& spriteA, const sf::Sprite& spriteB);

/// How many alpha masks the process-wide store holds; for tests.
std::size_t storedMaskCount();
} // namespace Collision
