#pragma once

#include "Canvas.hpp"

#include <string>

/// Tiny 5 x 7 capital letters, digits and a little punctuation, painted into
/// pictures: the game draws no text, so every word on screen lives in a picture.
/// Lower-case letters are drawn as capitals; unknown characters as blanks.
class BlockLetters
{
public:
    /// Paints `text` with its top-left corner at (x, y), each letter texel a
    /// `size` x `size` block, letters one block apart.
    static void draw(Canvas& canvas, const std::string& text, int x, int y, int size, sf::Color colour);

    /// Width of `text` in texels when drawn at `size`.
    static int width(const std::string& text, int size);

    /// Height of a line of text in texels when drawn at `size`.
    static int height(int size);
};
