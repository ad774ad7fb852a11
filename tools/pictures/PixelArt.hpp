#pragma once

#include <SFML/Graphics/Color.hpp>

#include <cstdint>

/// What every picture is painted with besides the canvas: steps of colour and a
/// fixed noise for texture.
namespace PixelArt
{
/// A fixed pseudo-random value for texel (x, y) and `seed`: the same on every run
/// and every platform, whatever order the texels are drawn in.
std::uint32_t texelNoise(int x, int y, std::uint32_t seed);

/// `colour` lightened (amount > 0) or darkened (amount < 0) by that many steps of 0 to 255.
sf::Color shade(sf::Color colour, int amount);

/// The colour a fraction `t` (0 to 1) of the way from `from` to `to`.
sf::Color mix(sf::Color from, sf::Color to, float t);
} // namespace PixelArt
