#pragma once

#include <string>

/// Writes the game's font into the asset tree.
namespace FontWriter
{
/// Writes "src/Fonts/Pixel Emulator.otf" below `root` (the folder that holds
/// "src"), creating folders as needed; the same bytes on every run. Throws
/// AssetFile::WriteError naming the file when it cannot be written.
void write(const std::string& root);
} // namespace FontWriter
