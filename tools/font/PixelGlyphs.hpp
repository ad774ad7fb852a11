#pragma once

#include <string>
#include <vector>

// The pixel design of the game's font, "Pixel Emulator": printable ASCII,
// five pixels wide. A glyph is a list of rows from the top, '#' for ink and '.'
// for none; rows 0 to 6 stand on the baseline, rows 7 and 8 hang below it.
namespace PixelGlyphs
{
constexpr int columns = 5;
constexpr int rowsAboveBaseline = 7;
constexpr int rowsBelowBaseline = 2;
constexpr char first = ' ';
constexpr char last = '~';

/// The rows of `character` (first to last); throws for any other character.
std::vector<std::string> rows(char character);
} // namespace PixelGlyphs
