#pragma once

#include <cstdint>
#include <vector>

/// The font "Pixel Emulator" as an OpenType file with TrueType outlines, built
/// table by table from the pixel glyphs.
namespace FontTables
{
/// The whole file: glyph 0 is the box shown for characters the font lacks,
/// then one glyph per character of PixelGlyphs, first to last.
std::vector<std::uint8_t> fontFile();
} // namespace FontTables
