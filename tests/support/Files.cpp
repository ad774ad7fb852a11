/*
 * Builds files and folders for tests: a randomly named temporary folder removed on destruction, a
 * scoped change of working directory, and writers of pictures, tones, garbage and truncated copies
 * that first create parent folders. writeBrokenFiles combines the last two to lay three unloadable
 * files beside a good one.
 */
#include "Files.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>

#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_support
{
namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::random_device seed;
    std::mt19937_64 generator(seed());
    // create_directory returns false for a name already taken, so a collision just moves on to the
    // next random name, up to 100 tries.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        fs::path candidate = fs::temp_directory_path() / ("velmora-test-" + std::to_string(generator()));
        if (fs::create_directory(candidate))
        {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    // Errors are ignored because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempDir::file(const std::string& relative) const
{
    return (m_path / relative).string();
}

// The previous folder is read before the change, so the destructor can return to it.
ScopedWorkingDirectory::ScopedWorkingDirectory(const fs::path& folder)
    : m_previous(fs::current_path())
{
    fs::current_path(folder);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
}

static void makeParent(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has an empty parent, with no folder to make.
    if (!parent.empty())
        fs::create_directories(parent);
}

void writeImage(const std::string& path, unsigned int width, unsigned int height,
                const std::function<sf::Color(unsigned int, unsigned int)>& colour)
{
    makeParent(path);
    sf::Image image;
    image.create(width, height, sf::Color::Transparent);
    for (unsigned int y = 0; y < height; ++y)
        for (unsigned int x = 0; x < width; ++x)
            image.setPixel(x, y, colour(x, y));
    if (!image.saveToFile(path))
        throw std::runtime_error("cannot write " + path);
}

void writeSolidImage(const std::string& path, unsigned int width, unsigned int height, sf::Color colour)
{
    writeImage(path, width, height, [colour](unsigned int, unsigned int) { return colour; });
}

void writeTone(const std::string& path, float seconds, unsigned int channels, unsigned int sampleRate, double frequency)
{
    makeParent(path);
    sf::OutputSoundFile file;
    if (!file.openFromFile(path, sampleRate, channels))
        throw std::runtime_error("cannot write " + path);
    // Truncates toward zero: 1 second at 22050 Hz gives 22050 frames, each holding one interleaved
    // sample per channel.
    const std::size_t frames = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<sf::Int16> samples(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
    {
        // An amplitude of 8000 stays well inside the 16-bit range of ±32767.
        const double value = 8000.0 * std::sin(2.0 * 3.14159265358979 * frequency * static_cast<double>(i) / sampleRate);
        for (unsigned int c = 0; c < channels; ++c)
            samples[i * channels + c] = static_cast<sf::Int16>(value);
    }
    file.write(samples.data(), samples.size());
}

void writeGarbage(const std::string& path, std::size_t bytes)
{
    makeParent(path);
    // The fixed seed writes the same bytes on every run, so a failure repeats.
    std::mt19937 generator(12345);
    std::ofstream out(path, std::ios::binary);
    for (std::size_t i = 0; i < bytes; ++i)
        out.put(static_cast<char>(generator() & 0xFF));
}

void writeTruncatedCopy(const std::string& source, const std::string& target, std::size_t bytes)
{
    makeParent(target);
    std::ifstream in(source, std::ios::binary);
    std::vector<char> content(bytes);
    in.read(content.data(), static_cast<std::streamsize>(bytes));
    std::ofstream out(target, std::ios::binary);
    // gcount() limits the copy to what was read, so a source shorter than bytes is copied whole,
    // without padding.
    out.write(content.data(), in.gcount());
}

std::vector<BrokenFile> writeBrokenFiles(const std::string& good)
{
    const fs::path base = fs::path(good).parent_path();
    const std::string extension = fs::path(good).extension().string();
    std::vector<BrokenFile> files = {
        {"missing file", (base / ("missing" + extension)).string()},
        {"garbage", (base / ("garbage" + extension)).string()},
        {"truncated", (base / ("truncated" + extension)).string()},
    };
    writeGarbage(files[1].path, 3000);
    // For a good file of 3000 bytes, the truncated copy keeps the first 1500.
    writeTruncatedCopy(good, files[2].path, fs::file_size(good) / 2);
    return files;
}

fs::path sourceRoot()
{
    return VELMORA_SOURCE_ROOT;
}
} // namespace testing_support
