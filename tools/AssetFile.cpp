/*
 * Creates the folders a file path needs, and reports failure as a WriteError that keeps the path.
 */
#include "AssetFile.hpp"

#include <filesystem>
#include <system_error>

namespace AssetFile
{
WriteError::WriteError(const std::string& path)
    : std::runtime_error("cannot write " + path)
    , m_path(path)
{
}

void makeFolders(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare file name has an empty parent, so the error stays clear and nothing throws.
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (error)
        throw WriteError(path);
}
} // namespace AssetFile
