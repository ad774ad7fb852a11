#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>

#include <functional>
#include <string>

namespace testing_support
{
/// Whether two pictures have the same size and the same pixels, alpha included.
bool samePixels(const sf::Image& a, const sf::Image& b);

/// What the window shows now: its last drawn frame read back from the GPU.
sf::Image captureWindow(const sf::RenderWindow& window);

/// Whether something drawn later may cover window pixel (x, y).
using Cover = std::function<bool(unsigned int x, unsigned int y)>;

/// Checks that every window pixel of `frame` whose centre falls on an opaque texel
/// of `picture`, drawn with its top-left corner at `position` and at `scale` (a
/// negative factor mirrors it), shows that texel's colour, except where `covered`
/// says a later draw may lie and where the centre is too near a texel's edge to
/// tell which texel the GPU takes. Every such pixel, not only texel centres: a
/// smoothed picture blends neighbouring texels between their centres. Returns how
/// many pixels were checked; failures name `what`.
int expectPictureShown(const sf::Image& frame, const sf::Image& picture, sf::Vector2f position, sf::Vector2f scale,
                       const Cover& covered, const std::string& what);
} // namespace testing_support
