/*
 * Paints text as PixelGlyphs patterns on a Canvas, each ink pixel a size-by-size square. The pen
 * moves six font pixels per character, even for characters the font lacks, and width and height
 * give the resulting box for layout.
 */
#include "BlockLetters.hpp"

#include "PixelGlyphs.hpp"

#include <vector>

namespace BlockLetters
{
void draw(Canvas& canvas, const std::string& text, int x, int y, int size, sf::Color colour)
{
    int penX = x;
    for (char character : text)
    {
        if (character >= PixelGlyphs::first && character <= PixelGlyphs::last)
        {
            const std::vector<std::string> rows = PixelGlyphs::rows(character);
            for (std::size_t row = 0; row < rows.size(); ++row)
                for (int column = 0; column < PixelGlyphs::columns; ++column)
                    if (rows[row][static_cast<std::size_t>(column)] == '#')
                        canvas.fillRect(penX + column * size, y + static_cast<int>(row) * size, size, size, colour);
        }
        penX += (PixelGlyphs::columns + 1) * size;
    }
}

int width(const std::string& text, int size)
{
    if (text.empty())
        return 0;
    // Each letter takes columns + 1 blocks, less the final gap: three letters at size 2 give 3 * 6
    // * 2 - 2 = 34.
    return static_cast<int>(text.size()) * (PixelGlyphs::columns + 1) * size - size;
}

int height(int size)
{
    return PixelGlyphs::rowsAboveBaseline * size;
}
} // namespace BlockLetters
