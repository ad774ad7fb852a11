/*
 * Colour helpers and a deterministic per-texel hash. The hash depends only on its arguments, so
 * pictures come out the same whatever order they are drawn in.
 */
#include "PixelArt.hpp"

#include <algorithm>
#include <cmath>

namespace PixelArt
{
std::uint32_t texelNoise(int x, int y, std::uint32_t seed)
{
    // A small integer hash (after Chris Wellons' "lowbias32"), fixed by its own arithmetic.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u ^
                      seed * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

sf::Color shade(sf::Color colour, int amount)
{
    // Each channel is clamped to 0 to 255 and alpha is kept, so shade((250, 10, 0), 10) gives
    // (255, 20, 10).
    auto channel = [amount](sf::Uint8 value) { return static_cast<sf::Uint8>(std::clamp(value + amount, 0, 255)); };
    return sf::Color(channel(colour.r), channel(colour.g), channel(colour.b), colour.a);
}

sf::Color mix(sf::Color from, sf::Color to, float t)
{
    // Rounds to the nearest step, so halfway (t = 0.5) between 0 and 255 gives 128. Alpha is mixed
    // as well.
    auto channel = [t](sf::Uint8 a, sf::Uint8 b) { return static_cast<sf::Uint8>(std::lround(a + (b - a) * t)); };
    return sf::Color(channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a));
}
} // namespace PixelArt
