#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <ostream>

// Readable failure output for the SFML types the tests compare. Every test
// program includes this, so that GoogleTest prints these types one way in all of it.
namespace sf
{
void PrintTo(const Vector2f& value, std::ostream* out);
void PrintTo(const Vector2i& value, std::ostream* out);
void PrintTo(const Vector2u& value, std::ostream* out);
void PrintTo(const FloatRect& value, std::ostream* out);
void PrintTo(const IntRect& value, std::ostream* out);
void PrintTo(const Color& value, std::ostream* out);
} // namespace sf
