#pragma once

#include <stdexcept>
#include <string>

/// How every writer of the generator reports a file it cannot write: one error
/// type naming the file, which main turns into one message and a failed exit.
namespace AssetFile
{
/// A file that could not be written; what() reads "cannot write <path>".
class WriteError : public std::runtime_error
{
public:
    explicit WriteError(const std::string& path);

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

/// Creates the folders on the way to the file `path`; throws WriteError for
/// `path` when one of them cannot be made.
void makeFolders(const std::string& path);
} // namespace AssetFile
