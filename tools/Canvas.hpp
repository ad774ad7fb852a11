#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <cstdint>
#include <string>

/// A picture being drawn texel by texel: an sf::Image with the few shapes pixel
/// art needs. Coordinates are texels; everything outside the picture is clipped.
class Canvas
{
public:
    Canvas(unsigned int width, unsigned int height, sf::Color fill = sf::Color::Transparent);

    unsigned int getWidth() const;
    unsigned int getHeight() const;
    bool contains(int x, int y) const;

    /// The texel, or transparent outside the picture.
    sf::Color get(int x, int y) const;
    /// Replaces the texel, alpha included.
    void set(int x, int y, sf::Color colour);
    /// Lays `colour` over the texel by its alpha.
    void blend(int x, int y, sf::Color colour);

    void fillRect(int left, int top, int width, int height, sf::Color colour);
    void outlineRect(int left, int top, int width, int height, sf::Color colour);
    /// Makes the texels of the rectangle fully transparent.
    void eraseRect(int left, int top, int width, int height);
    /// Texels whose centres lie inside the ellipse of centre (cx, cy) and radii (rx, ry).
    void fillEllipse(float cx, float cy, float rx, float ry, sf::Color colour);
    void line(int x0, int y0, int x1, int y1, sf::Color colour);
    /// Every transparent texel next to (4-neighbour) an opaque one becomes `colour`.
    void outlineShapes(sf::Color colour);
    /// Replaces every texel of colour `from` by `to`.
    void recolour(sf::Color from, sf::Color to);

    /// Lays `source`'s texels over this one's with their top-left corner at (x, y).
    void paste(const Canvas& source, int x, int y);
    /// Lays the `area` of `source` over this picture as SFML would draw a sprite of
    /// it at (x, y) with scale (scaleX, scaleY): nearest texel at each pixel centre,
    /// a negative scale mirroring it about (x, y).
    void drawSprite(const Canvas& source, sf::IntRect area, float x, float y, float scaleX, float scaleY);

    /// The picture flipped left to right.
    Canvas mirrored() const;
    /// The picture with every texel grown to a `factor` x `factor` block.
    Canvas enlarged(unsigned int factor) const;

    /// Writes the picture as PNG, creating the folders on the way; false on failure.
    bool save(const std::string& path) const;

    const sf::Image& image() const;

private:
    sf::Image m_image;
};

/// A fixed pseudo-random value for texel (x, y) and `seed`: the same on every run
/// and every platform, whatever order the texels are drawn in.
std::uint32_t texelNoise(int x, int y, std::uint32_t seed);

/// `colour` lightened (amount > 0) or darkened (amount < 0) by that many steps of 0 to 255.
sf::Color shade(sf::Color colour, int amount);

/// The colour a fraction `t` (0 to 1) of the way from `from` to `to`.
sf::Color mix(sf::Color from, sf::Color to, float t);
