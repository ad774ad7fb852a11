/*
 * Builds the font bytes, creates the folders for the target path below root and writes the file in
 * binary. The stream is closed before it is checked, so a failed final flush also throws
 * AssetFile::WriteError.
 */
#include "FontWriter.hpp"

#include "AssetFile.hpp"
#include "FontTables.hpp"

#include "Layout.hpp"

#include <filesystem>
#include <fstream>

namespace FontWriter
{
void write(const std::string& root)
{
    const std::vector<std::uint8_t> font = FontTables::fontFile();
    const std::string path = (std::filesystem::path(root) / Layout::fontPath).string();
    AssetFile::makeFolders(path);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    file.close();
    if (!file)
        throw AssetFile::WriteError(path);
}
} // namespace FontWriter
