#pragma once

#include "Canvas.hpp"

#include <string>

/// Words painted into pictures in the letters of the game's pixel font: the game
/// draws no text, so every word on screen lives in a picture. Characters the
/// font lacks are left blank.
namespace BlockLetters
{
/// Paints `text` with its top-left corner at (x, y), each font pixel a `size` x
/// `size` block, letters one block apart.
void draw(Canvas& canvas, const std::string& text, int x, int y, int size, sf::Color colour);

/// Width of `text` in texels when drawn at `size`.
int width(const std::string& text, int size);

/// Height of a line of text above the baseline in texels when drawn at `size`;
/// the tails of g, j, p, q, y and a few signs hang below it.
int height(int size);
} // namespace BlockLetters
