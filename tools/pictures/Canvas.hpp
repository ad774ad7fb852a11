#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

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

    /// Writes the picture as PNG, creating the folders on the way; throws
    /// AssetFile::WriteError naming `path` when it cannot.
    void save(const std::string& path) const;

    const sf::Image& image() const;

private:
    sf::Image m_image;
};
