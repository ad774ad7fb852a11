/*
 * Helpers shared by the test programs: GoogleTest printers for SFML values, temporary folders and
 * working directories undone on destruction, and writers of test images, tones and unloadable
 * files. It also provides a capture of everything printed to descriptors 1 and 2 and to sf::err(),
 * and a pixel check of a captured frame against the picture drawn into it. State outlives a call
 * only in a collecting CapturedOutput, which holds the redirected descriptors until stop(), and in
 * the block list behind pinnedStorage, kept until exit.
 */
#include "TestSupport.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace sf
{
// GoogleTest finds these PrintTo overloads by argument-dependent lookup, which is why they sit in
// namespace sf.
void PrintTo(const Vector2f& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
void PrintTo(const Vector2i& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
void PrintTo(const Vector2u& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
void PrintTo(const FloatRect& r, std::ostream* out)
{
    *out << "(left " << r.left << ", top " << r.top << ", width " << r.width << ", height " << r.height << ')';
}
void PrintTo(const IntRect& r, std::ostream* out)
{
    *out << "(left " << r.left << ", top " << r.top << ", width " << r.width << ", height " << r.height << ')';
}
void PrintTo(const Color& c, std::ostream* out)
{
    *out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}
} // namespace sf

namespace testing_support
{
namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::random_device seed;
    std::mt19937_64 generator(seed());
    // Each name comes from a freshly seeded generator; create_directory returns false when the
    // name is taken, so up to 100 names are tried before giving up.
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
    std::error_code ignored;
    // The error_code overload reports failure instead of throwing, so a folder that cannot be
    // removed does not throw from a destructor.
    fs::remove_all(m_path, ignored);
}

std::string TempDir::file(const std::string& relative) const
{
    return (m_path / relative).string();
}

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
    // Frames, not samples: 0.5 s at 22050 Hz gives 11025 frames, each holding one sample per
    // channel, interleaved.
    const std::size_t frames = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<sf::Int16> samples(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
    {
        // A peak of 8000 stays well inside the 16-bit range; every channel of a frame gets the
        // same value.
        const double value = 8000.0 * std::sin(2.0 * 3.14159265358979 * frequency * static_cast<double>(i) / sampleRate);
        for (unsigned int c = 0; c < channels; ++c)
            samples[i * channels + c] = static_cast<sf::Int16>(value);
    }
    file.write(samples.data(), samples.size());
}

void writeGarbage(const std::string& path, std::size_t bytes)
{
    makeParent(path);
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
    // gcount() is what was actually read, so a source shorter than `bytes` is copied whole rather
    // than padded with zeros.
    out.write(content.data(), in.gcount());
}

CapturedOutput::CapturedOutput()
    : m_collecting(true)
    , m_savedOut(-1)
    , m_savedErr(-1)
    , m_file(std::tmpfile())
    , m_savedSfml(nullptr)
{
    if (m_file == nullptr)
        throw std::runtime_error("cannot create a file for the captured output");
    // Output buffered before the capture is flushed first, so it reaches the real descriptors and
    // not the capture file.
    std::cout.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    m_savedOut = ::dup(1);
    m_savedErr = ::dup(2);
    ::dup2(::fileno(m_file), 1);
    ::dup2(::fileno(m_file), 2);
    // Giving sf::err() the stringstream's buffer keeps SFML's messages out of the captured
    // descriptors; the old buffer is kept for stop() to put back.
    m_savedSfml = sf::err().rdbuf(m_sfml.rdbuf());
}

CapturedOutput::~CapturedOutput()
{
    stop();
}

void CapturedOutput::stop()
{
    // The flag makes a second stop(), including the one in the destructor, do nothing, so the
    // descriptors are not restored or closed twice.
    if (!m_collecting)
        return;
    m_collecting = false;
    sf::err().rdbuf(m_savedSfml);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(m_savedOut, 1);
    ::dup2(m_savedErr, 2);
    ::close(m_savedOut);
    ::close(m_savedErr);

    // The writes through descriptors 1 and 2 moved the file's offset to its end; rewind returns to
    // the start so all of it is read into m_direct.
    std::rewind(m_file);
    char chunk[512];
    std::size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof(chunk), m_file)) > 0)
        m_direct.append(chunk, read);
    std::fclose(m_file);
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
    writeTruncatedCopy(good, files[2].path, fs::file_size(good) / 2);
    return files;
}

bool samePixels(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize())
        return false;
    // Four bytes per RGBA pixel make up the whole buffer; two empty images of one size compare
    // equal without reading it.
    const std::size_t bytes = std::size_t{a.getSize().x} * a.getSize().y * 4;
    return bytes == 0 || std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

sf::Image captureWindow(const sf::RenderWindow& window)
{
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

namespace
{
/// The texel a pixel's centre falls on along one axis of a drawn picture, or -1
/// outside it or too near a texel's edge (1/50 of a pixel) to be sure of.
int texelUnder(unsigned int pixel, float position, float scale, unsigned int size)
{
    // u is the position within the picture in texels: with the picture at x 10 and scale 2, pixel
    // 13 has its centre at 13.5, so u = 1.75 and texel 1. With scale -2 at x 20, pixel 19 gives u
    // = 0.25, texel 0, which mirrors the picture.
    const float u = (static_cast<float>(pixel) + 0.5f - position) / scale;
    // A centre landing exactly on an edge, such as u = 1.0, gives 0 here and is skipped.
    if (u < 0.f || u >= static_cast<float>(size) || std::fabs(u - std::round(u)) * std::fabs(scale) < 0.02f)
        return -1;
    return static_cast<int>(std::floor(u));
}
} // namespace

int expectPictureShown(const sf::Image& frame, const sf::Image& picture, sf::Vector2f position, sf::Vector2f scale,
                       const Cover& covered, const std::string& what)
{
    const sf::Vector2u size = picture.getSize();
    const sf::Vector2f far(position.x + scale.x * static_cast<float>(size.x), position.y + scale.y * static_cast<float>(size.y));
    // min and max order the two edges, since a negative scale puts `far` left of or above
    // `position`; the span is widened to whole pixels and clamped to the frame.
    const auto first = [](float a, float b) { return static_cast<unsigned int>(std::max(0.f, std::floor(std::min(a, b)))); };
    const auto last = [](float a, float b, unsigned int limit) {
        return static_cast<unsigned int>(std::clamp(std::ceil(std::max(a, b)), 0.f, static_cast<float>(limit)));
    };
    int checked = 0;
    int wrong = 0;
    for (unsigned int y = first(position.y, far.y); y < last(position.y, far.y, frame.getSize().y); ++y)
        for (unsigned int x = first(position.x, far.x); x < last(position.x, far.x, frame.getSize().x); ++x)
        {
            const int tx = texelUnder(x, position.x, scale.x, size.x);
            const int ty = texelUnder(y, position.y, scale.y, size.y);
            if (tx < 0 || ty < 0)
                continue;
            const sf::Color texel = picture.getPixel(static_cast<unsigned int>(tx), static_cast<unsigned int>(ty));
            // Translucent texels blend with whatever lies beneath, so only opaque ones have a
            // known colour.
            if (texel.a != 255 || covered(x, y))
                continue;
            ++checked;
            // Only the first three wrong pixels are reported one by one; the total follows below.
            if (frame.getPixel(x, y) != texel && ++wrong <= 3)
                ADD_FAILURE() << what << ": texel (" << tx << ", " << ty << ") shows "
                              << ::testing::PrintToString(frame.getPixel(x, y)) << " at (" << x << ", " << y
                              << "), expected " << ::testing::PrintToString(texel);
        }
    EXPECT_EQ(wrong, 0) << what << ": " << wrong << " of " << checked << " pixels wrong";
    return checked;
}

void* pinnedStorage(std::size_t size)
{
    // Freed only at exit, after every object built in it is gone.
    static std::vector<std::unique_ptr<std::max_align_t[]>> blocks;
    // Rounds up to whole max_align_t units, so each block is aligned for any ordinary type: with
    // 16-byte units, 40 bytes take 3 units.
    const std::size_t units = (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    blocks.push_back(std::make_unique<std::max_align_t[]>(units));
    return blocks.back().get();
}

fs::path sourceRoot()
{
    return VELMORA_SOURCE_ROOT;
}
} // namespace testing_support
