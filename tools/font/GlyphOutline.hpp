#pragma once

#include <string>
#include <vector>

/// Pixel glyphs turned into the closed straight-sided contours a TrueType font fills.
namespace GlyphOutline
{
/// A corner of an outline, in font pixels: x to the right, y up from the baseline.
struct Point
{
    int x;
    int y;
};

using Contour = std::vector<Point>;

/// The outline of a pixel glyph (rows from the top, '#' for ink): one closed
/// contour along every border between ink and no ink, clockwise around ink and
/// counter-clockwise around holes, as TrueType fills them. Rows above
/// `rowsAboveBaseline` stand on the baseline; the rest hang below it.
std::vector<Contour> trace(const std::vector<std::string>& rows, int rowsAboveBaseline);
} // namespace GlyphOutline
