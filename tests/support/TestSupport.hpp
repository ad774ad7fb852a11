#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

// Readable failure output for the SFML types the tests compare.
namespace sf
{
void PrintTo(const Vector2f& value, std::ostream* out);
void PrintTo(const Vector2i& value, std::ostream* out);
void PrintTo(const Vector2u& value, std::ostream* out);
void PrintTo(const FloatRect& value, std::ostream* out);
void PrintTo(const IntRect& value, std::ostream* out);
void PrintTo(const Color& value, std::ostream* out);
} // namespace sf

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

/// While alive, collects everything written to the standard output and error
/// (file descriptors 1 and 2, so printf and std::cout/std::cerr alike), and keeps
/// what SFML reports through sf::err() apart, so a test can tell a class's own
/// messages from SFML's. Check the results after stop(): a failed check written
/// while collecting would be collected too.
class CapturedOutput
{
public:
    CapturedOutput();
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    /// Ends the collection and restores the streams; later calls do nothing.
    void stop();

    /// What reached descriptors 1 and 2 other than through sf::err().
    const std::string& direct() const { return m_direct; }
    /// What SFML wrote to sf::err().
    std::string sfml() const { return m_sfml.str(); }

private:
    bool m_collecting;
    int m_savedOut;
    int m_savedErr;
    std::FILE* m_file;
    std::streambuf* m_savedSfml;
    std::stringstream m_sfml;
    std::string m_direct;
};

/// A file that cannot be loaded, and how it is broken.
struct BrokenFile
{
    const char* what;
    std::string path;
};

/// Three unloadable files beside the loadable `good` one, with its extension:
/// one missing, one of garbage, one truncated to half of `good`.
std::vector<BrokenFile> writeBrokenFiles(const std::string& good);

/// Whether two pictures have the same size and the same pixels, alpha included.
bool samePixels(const sf::Image& a, const sf::Image& b);

/// What the window shows now: its last drawn frame read back from the GPU.
sf::Image captureWindow(const sf::RenderWindow& window);

/// Whether something drawn later may cover window pixel (x, y).
using Cover = std::function<bool(unsigned int x, unsigned int y)>;

/// Checks that every window pixel of `frame` whose centre falls on an opaque texel
/// of `picture`, drawn with its top-left corner at `position` and at `scale` (a
/// negative factor mirrors it), shows that texel's colour, except where `covered`
/// says a later draw may lie and where the centre is too near a texel's edge to
/// tell which texel the GPU takes. Every such pixel, not only texel centres: a
/// smoothed picture blends neighbouring texels between their centres. Returns how
/// many pixels were checked; failures name `what`.
int expectPictureShown(const sf::Image& frame, const sf::Image& picture, sf::Vector2f position, sf::Vector2f scale,
                       const Cover& covered, const std::string& what);

/// The repository root, where the committed asset tree lies.
std::filesystem::path sourceRoot();

/// Memory that is never handed back before the process exits.
void* pinnedStorage(std::size_t size);

/// An object built in memory that no later object can reuse. The alpha masks of
/// the pixel test are kept per texture address for the whole process, so a scene
/// built where an earlier one lay would be tested against the earlier pictures.
/// Destroying the holder destroys the object but keeps its memory.
template <class T>
class Pinned
{
public:
    template <class... Args>
    explicit Pinned(Args&&... args)
        : m_object(new (pinnedStorage(sizeof(T))) T(std::forward<Args>(args)...))
    {
    }
    ~Pinned() { m_object->~T(); }
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

    T& operator*() const { return *m_object; }
    T* operator->() const { return m_object; }

private:
    T* m_object;
};
} // namespace testing_support
