#pragma once

#include <string>

/// Writes the game's pictures into the asset tree, and previews of them.
namespace PictureWriter
{
/// Draws every picture and writes it below `root` (the folder that holds "src"),
/// creating folders as needed; the same texels on every run. When `previewPath`
/// is not empty, also writes the house preview there and the title and sprites
/// previews beside it ("<name>-title.png", "<name>-sprites.png"). Throws
/// AssetFile::WriteError naming the first file it cannot write.
void write(const std::string& root, const std::string& previewPath);
} // namespace PictureWriter
