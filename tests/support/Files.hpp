#pragma once

#include <SFML/Graphics/Color.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support
{
/// A fresh folder under the system's temporary folder, removed with its content on destruction.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// `relative` below the folder, as a string.
    std::string file(const std::string& relative) const;

private:
    std::filesystem::path m_path;
};

/// Makes `folder` the working directory until destruction, then restores the previous one.
class ScopedWorkingDirectory
{
public:
    explicit ScopedWorkingDirectory(const std::filesystem::path& folder);
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::filesystem::path m_previous;
};

/// Writes a w x h PNG whose pixel (x, y) is `colour(x, y)`, creating parent folders.
void writeImage(const std::string& path, unsigned int width, unsigned int height,
                const std::function<sf::Color(unsigned int, unsigned int)>& colour);

/// Writes a w x h PNG of one colour.
void writeSolidImage(const std::string& path, unsigned int width, unsigned int height, sf::Color colour);

/// Writes a sine tone of `seconds` as WAV or OGG (by extension) through sf::OutputSoundFile.
void writeTone(const std::string& path, float seconds, unsigned int channels = 1,
               unsigned int sampleRate = 22050, double frequency = 440.0);

/// Writes `bytes` of fixed pseudo-random garbage, creating parent folders.
void writeGarbage(const std::string& path, std::size_t bytes);

/// Writes the first `bytes` of file `source` to `target`.
void writeTruncatedCopy(const std::string& source, const std::string& target, std::size_t bytes);

/// A file that cannot be loaded, and how it is broken.
struct BrokenFile
{
    const char* what;
    std::string path;
};

/// Three unloadable files beside the loadable `good` one, with its extension:
/// one missing, one of garbage, one truncated to half of `good`.
std::vector<BrokenFile> writeBrokenFiles(const std::string& good);

/// The repository root, where the committed asset tree lies.
std::filesystem::path sourceRoot();
} // namespace testing_support
