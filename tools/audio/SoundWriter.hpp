#pragma once

#include <string>

/// Writes the game's music and sound effects into the asset tree.
namespace SoundWriter
{
/// Renders the two pieces of music and the two sound effects and writes them
/// below `root` (the folder that holds "src"), creating folders as needed; the
/// same samples on every run. Throws AssetFile::WriteError naming the first file
/// it cannot write.
void write(const std::string& root);
} // namespace SoundWriter
