#include "TestSupport.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// The committed asset tree: that the generator still makes exactly it, and that
// the pictures work in play at the places the game shows them.
namespace
{
namespace fs = std::filesystem;
using testing_support::sourceRoot;

std::string committed(const std::string& relative)
{
    return (sourceRoot() / relative).string();
}

sf::Image loadImage(const std::string& path)
{
    sf::Image image;
    if (!image.loadFromFile(path))
        ADD_FAILURE() << "cannot load " << path;
    return image;
}

std::vector<std::uint8_t> bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> filesBelow(const fs::path& folder)
{
    std::set<std::string> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.insert(fs::relative(entry.path(), folder).generic_string());
    return files;
}

bool samePixels(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize())
        return false;
    const std::size_t bytes = static_cast<std::size_t>(a.getSize().x) * a.getSize().y * 4;
    return bytes == 0 || std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

std::string extensionOf(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

/// Runs the generator into a fresh folder once for the whole suite.
class AssetTreeGenerator : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new testing_support::TempDir();
        const std::string command = std::string("ALSOFT_DRIVERS=null \"") + VELMORA_ASSET_GENERATOR + "\" \"" +
                                    folder->path().string() + "\" > /dev/null 2>&1";
        exitCode = std::system(command.c_str());
    }

    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    static testing_support::TempDir* folder;
    static int exitCode;
};

testing_support::TempDir* AssetTreeGenerator::folder = nullptr;
int AssetTreeGenerator::exitCode = -1;

TEST_F(AssetTreeGenerator, MatchesTheCommittedTree)
{
    ASSERT_EQ(exitCode, 0);
    const std::set<std::string> generated = filesBelow(folder->path() / "src");
    const std::set<std::string> inRepository = filesBelow(sourceRoot() / "src");
    ASSERT_FALSE(generated.empty());
    for (const std::string& file : inRepository)
        EXPECT_TRUE(generated.count(file)) << "committed but no longer generated: src/" << file;

    for (const std::string& file : generated)
    {
        SCOPED_TRACE(file);
        const fs::path fresh = folder->path() / "src" / file;
        const fs::path kept = sourceRoot() / "src" / file;
        if (!inRepository.count(file))
        {
            ADD_FAILURE() << "generated but not committed";
            continue;
        }
        const std::string extension = extensionOf(file);
        if (extension == ".png")
        {
            EXPECT_TRUE(samePixels(loadImage(fresh.string()), loadImage(kept.string())))
                << "the pictures' pixels differ; run the generator and commit its output";
        }
        else if (extension == ".ogg" || extension == ".wav")
        {
            sf::InputSoundFile a;
            sf::InputSoundFile b;
            ASSERT_TRUE(a.openFromFile(fresh.string()));
            ASSERT_TRUE(b.openFromFile(kept.string()));
            EXPECT_EQ(a.getSampleCount(), b.getSampleCount());
            EXPECT_EQ(a.getChannelCount(), b.getChannelCount());
            EXPECT_EQ(a.getSampleRate(), b.getSampleRate());
        }
        else
        {
            EXPECT_TRUE(bytesOf(fresh) == bytesOf(kept)) << "the files' bytes differ";
        }
    }
}

struct SheetCase
{
    const char* path;
    unsigned int columns;
    unsigned int rows;
};

// Every picture the game reads, with the frames it cuts it into.
const SheetCase pictures[] = {
    {"src/Images/chara_original.png", 8, 4},
    {"src/Images/lista_balao2.png", 5, 1},
    {"src/Images/lista_balao.png", 5, 1},
    {"src/Images/shadow.png", 1, 1},
    {"src/Images/cenario/piso.png", 1, 1},
    {"src/Images/cenario/divisa_paredes.png", 1, 1},
    {"src/Images/cenario/estante_livros.png", 1, 1},
    {"src/Images/cenario/sofa.png", 1, 1},
    {"src/Images/cenario/chafariz.png", 1, 1},
    {"src/Images/cenario/planta.png", 1, 1},
    {"src/Images/cenario/gnomo.png", 1, 1},
    {"src/Images/cenario/vaso.png", 1, 1},
    {"src/Images/cenario/cozinha.png", 1, 1},
    {"src/Images/cenario/cama.png", 1, 1},
    {"src/Images/cenario/mesa.png", 1, 1},
    {"src/Images/cenario/pia.png", 1, 1},
    {"src/Images/cenario/mangueira.png", 1, 1},
    {"src/Images/cenario/banheira.png", 1, 1},
    {"src/Images/cenario/aquario.png", 1, 1},
    {"src/Images/cenario/geladeira.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta1.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta2.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta3.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta4.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta5.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta6.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta7.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta8.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta9.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta10.png", 1, 1},
    {"src/Images/Ferramentas/ferramenta11.png", 1, 1},
    {"src/Images/Menu/96x96.png", 1, 1},
    {"src/Images/Menu/splash.png", 1, 1},
    {"src/Images/Menu/menu.png", 1, 1},
};

const char* const sounds[] = {
    "src/Music/Zarrow_and_friends.ogg",
    "src/Music/Morning.ogg",
    "src/SoundEffects/amb_waterdrip_1.ogg",
    "src/SoundEffects/passos.wav",
};

TEST(AssetTree, EveryPictureLoadsAndSplitsIntoWholeFrames)
{
    for (const SheetCase& sheet : pictures)
    {
        SCOPED_TRACE(sheet.path);
        const sf::Image image = loadImage(committed(sheet.path));
        const sf::Vector2u size = image.getSize();
        EXPECT_GT(size.x, 0u);
        EXPECT_GT(size.y, 0u);
        EXPECT_EQ(size.x % sheet.columns, 0u);
        EXPECT_EQ(size.y % sheet.rows, 0u);
    }
}

TEST(AssetTree, EverySoundAndTheFontArePresent)
{
    for (const char* path : sounds)
    {
        SCOPED_TRACE(path);
        sf::InputSoundFile file;
        ASSERT_TRUE(file.openFromFile(committed(path)));
        EXPECT_GT(file.getSampleCount(), 0u);
    }
    const std::string font = committed("src/Fonts/Pixel Emulator.otf");
    ASSERT_TRUE(fs::exists(font));
    EXPECT_GT(fs::file_size(font), 0u);
}

unsigned int inkIn(const sf::Image& image, sf::IntRect area)
{
    unsigned int ink = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (image.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)).a > 0)
                ++ink;
    return ink;
}

bool sameArea(const sf::Image& image, sf::IntRect a, sf::IntRect b)
{
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (image.getPixel(static_cast<unsigned int>(a.left + x), static_cast<unsigned int>(a.top + y)) !=
                image.getPixel(static_cast<unsigned int>(b.left + x), static_cast<unsigned int>(b.top + y)))
                return false;
    return true;
}

TEST(AssetTree, CharacterFramesShowAFigureOnATransparentGroundAndWalk)
{
    const sf::Image sheet = loadImage(committed("src/Images/chara_original.png"));
    const int w = static_cast<int>(sheet.getSize().x / 8);
    const int h = static_cast<int>(sheet.getSize().y / 4);
    for (int row = 0; row < 4; ++row)
    {
        SCOPED_TRACE("row " + std::to_string(row));
        std::vector<sf::IntRect> distinct;
        for (int column = 0; column < 8; ++column)
        {
            const sf::IntRect frame(column * w, row * h, w, h);
            const unsigned int ink = inkIn(sheet, frame);
            EXPECT_GT(ink, static_cast<unsigned int>(w * h / 8)) << "column " << column;
            EXPECT_LT(ink, static_cast<unsigned int>(w * h * 3 / 4)) << "column " << column;
            for (const sf::Vector2i corner : {sf::Vector2i(0, 0), sf::Vector2i(w - 1, 0), sf::Vector2i(0, h - 1),
                                              sf::Vector2i(w - 1, h - 1)})
                EXPECT_EQ(sheet.getPixel(static_cast<unsigned int>(frame.left + corner.x),
                                         static_cast<unsigned int>(frame.top + corner.y)).a, 0);
            if (std::none_of(distinct.begin(), distinct.end(),
                             [&](const sf::IntRect& seen) { return sameArea(sheet, seen, frame); }))
                distinct.push_back(frame);
        }
        EXPECT_GE(distinct.size(), 3u) << "a walking cycle needs moving legs";
    }
    EXPECT_FALSE(sameArea(sheet, {0, 0, w, h}, {0, h, w, h})) << "walking down and up look alike";
    EXPECT_FALSE(sameArea(sheet, {0, 2 * h, w, h}, {0, 3 * h, w, h})) << "walking left and right look alike";
}

TEST(AssetTree, BalloonsOpenStepByStep)
{
    for (const char* path : {"src/Images/lista_balao2.png", "src/Images/lista_balao.png"})
    {
        SCOPED_TRACE(path);
        const sf::Image sheet = loadImage(committed(path));
        const int w = static_cast<int>(sheet.getSize().x / 5);
        const int h = static_cast<int>(sheet.getSize().y);
        unsigned int previous = 0;
        for (int column = 0; column < 5; ++column)
        {
            const unsigned int ink = inkIn(sheet, {column * w, 0, w, h});
            EXPECT_GT(ink, previous) << "column " << column;
            previous = ink;
        }
    }
}

TEST(AssetTree, ElevenDifferentTools)
{
    std::vector<sf::Image> tools;
    for (int n = 1; n <= 11; ++n)
        tools.push_back(loadImage(committed("src/Images/Ferramentas/ferramenta" + std::to_string(n) + ".png")));
    for (std::size_t a = 0; a < tools.size(); ++a)
    {
        const sf::Vector2u size = tools[a].getSize();
        EXPECT_GT(inkIn(tools[a], {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}), 0u) << "tool " << a + 1;
        for (std::size_t b = a + 1; b < tools.size(); ++b)
            EXPECT_FALSE(samePixels(tools[a], tools[b])) << "tools " << a + 1 << " and " << b + 1;
    }
}

TEST(AssetTree, WallsAndHoseBlockOnlyWhereTheyAreDrawn)
{
    for (const char* path : {"src/Images/cenario/divisa_paredes.png", "src/Images/cenario/mangueira.png"})
    {
        SCOPED_TRACE(path);
        const sf::Image image = loadImage(committed(path));
        const sf::Vector2u size = image.getSize();
        const unsigned int ink = inkIn(image, {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
        EXPECT_GT(ink, 0u);
        EXPECT_LT(ink, size.x * size.y);
    }
}

TEST(AssetTree, FloorAndWallsCoverEveryPlaceTheCharacterReaches)
{
    // The character's top-left corner reaches world x 0 to 1235 and y 0 to 775; it is 48 x 48.
    const sf::Image floor = loadImage(committed("src/Images/cenario/piso.png"));
    const sf::Image walls = loadImage(committed("src/Images/cenario/divisa_paredes.png"));
    EXPECT_GE(floor.getSize().x, 1283u);
    EXPECT_GE(floor.getSize().y, 823u);
    EXPECT_EQ(walls.getSize(), floor.getSize());
    const sf::Vector2u size = floor.getSize();
    EXPECT_EQ(inkIn(floor, {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}), size.x * size.y)
        << "holes in the floor";
}

TEST(AssetTree, TitlePicturesFitTheWindowAtTheirPlaces)
{
    const sf::Image emblem = loadImage(committed("src/Images/Menu/96x96.png"));
    const sf::Image splash = loadImage(committed("src/Images/Menu/splash.png"));
    const sf::Image menu = loadImage(committed("src/Images/Menu/menu.png"));
    EXPECT_EQ(emblem.getSize(), sf::Vector2u(96, 96));
    // The splash, at scale 0.3 from (80, 60), fills most of the 1240 x 720 window without leaving it.
    EXPECT_GE(80.f + 0.3f * static_cast<float>(splash.getSize().x), 900.f);
    EXPECT_LE(80.f + 0.3f * static_cast<float>(splash.getSize().x), 1240.f);
    EXPECT_GE(60.f + 0.3f * static_cast<float>(splash.getSize().y), 500.f);
    EXPECT_LE(60.f + 0.3f * static_cast<float>(splash.getSize().y), 720.f);
    EXPECT_LE(500u + menu.getSize().x, 1240u);
    EXPECT_LE(120u + menu.getSize().y, 720u);
}

/// A picture as the game places it at start: scale first, then the top-left corner.
struct Placed
{
    const char* name;
    const char* path;
    float scaleX;
    float scaleY;
    float x;
    float y;
};

// World coordinates equal window coordinates at start, with the floor at (0, 0).
const Placed furniture[] = {
    {"bookshelf", "src/Images/cenario/estante_livros.png", 15.f, 15.f, 495.f, 10.f},
    {"table", "src/Images/cenario/mesa.png", 10.f, 10.f, 255.f, 360.f},
    {"plant", "src/Images/cenario/planta.png", 2.f, 2.f, 725.f, 380.f},
    {"bed", "src/Images/cenario/cama.png", 10.f, 12.f, 950.f, 500.f},
    {"sofa", "src/Images/cenario/sofa.png", 10.f, 10.f, 935.f, 60.f},
    {"kitchen", "src/Images/cenario/cozinha.png", 8.f, 8.f, 10.f, 310.f},
    {"fountain", "src/Images/cenario/chafariz.png", 10.f, 10.f, 10.f, 630.f},
    {"vase", "src/Images/cenario/vaso.png", 8.f, 8.f, 10.f, 110.f},
    {"gnome", "src/Images/cenario/gnomo.png", 10.f, 10.f, 420.f, 690.f},
    {"sink", "src/Images/cenario/pia.png", 10.f, 10.f, 300.f, 10.f},
    {"hose", "src/Images/cenario/mangueira.png", 10.f, 10.f, 160.f, 670.f},
    {"bathtub", "src/Images/cenario/banheira.png", 10.f, 10.f, 80.f, 10.f},
    {"aquarium", "src/Images/cenario/aquario.png", 15.f, 15.f, 1210.f, 480.f},
    {"fridge", "src/Images/cenario/geladeira.png", 15.f, 10.f, 945.f, 230.f},
};
const char* const waterObjects[] = {"aquarium", "fountain", "hose", "bathtub", "sink"};
// The hose and the walls block texel by texel, everything else by its bounding box.
const char* const pixelExactPiece = "hose";

const Placed tools[] = {
    {"tool 1", "src/Images/Ferramentas/ferramenta1.png", 3.f, 3.f, 1200.f, 50.f},
    {"tool 3", "src/Images/Ferramentas/ferramenta3.png", 3.f, 3.f, 20.f, 40.f},
    {"tool 8", "src/Images/Ferramentas/ferramenta8.png", 2.5f, 2.5f, 70.f, 480.f},
    {"tool 9", "src/Images/Ferramentas/ferramenta9.png", 3.f, 3.f, 300.f, 600.f},
    {"tool 11", "src/Images/Ferramentas/ferramenta11.png", 3.f, 3.f, 1200.f, 700.f},
};

constexpr float characterSide = 48.f; // 32-texel frames at scale 1.5
const sf::Vector2f startPlace(620.f, 360.f);
constexpr float scrollRight = 1235.f;
constexpr float scrollBottom = 775.f;
const float stepLength = 200.f * 0.016666f; // pixels per movement step

bool overlaps(const sf::FloatRect& a, const sf::FloatRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

/// The house at start as the character meets it: a pixel map of what blocks,
/// with sums over rectangles answered in constant time.
class World
{
public:
    World()
        : m_walls(loadImage(committed("src/Images/cenario/divisa_paredes.png")))
        , m_width(static_cast<int>(m_walls.getSize().x))
        , m_height(static_cast<int>(m_walls.getSize().y))
    {
        std::vector<std::uint8_t> solid(static_cast<std::size_t>(m_width * m_height), 0);
        std::vector<std::uint8_t> toolAt(solid.size(), 0);
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (m_walls.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)).a > 0)
                    solid[index(x, y)] = 1;
        for (const Placed& piece : furniture)
        {
            const sf::Image picture = loadImage(committed(piece.path));
            m_boxes.push_back({piece.name, boundsOf(piece, picture)});
            if (std::string(piece.name) == pixelExactPiece)
                markTexels(solid, piece, picture);
            else
                markBox(solid, m_boxes.back().bounds);
        }
        for (const Placed& tool : tools)
        {
            m_toolBoxes.push_back({tool.name, boundsOf(tool, loadImage(committed(tool.path)))});
            markBox(toolAt, m_toolBoxes.back().bounds);
        }
        m_solidSums = prefixSums(solid);
        m_toolSums = prefixSums(toolAt);
    }

    struct Box
    {
        std::string name;
        sf::FloatRect bounds;
    };

    const std::vector<Box>& furnitureBoxes() const { return m_boxes; }
    const std::vector<Box>& toolBoxes() const { return m_toolBoxes; }
    const sf::Image& walls() const { return m_walls; }

    const Box& furnitureBox(const std::string& name) const
    {
        return *std::find_if(m_boxes.begin(), m_boxes.end(), [&](const Box& box) { return box.name == name; });
    }

    /// Whether the character at `place` covers a wall texel, a hose texel or a piece's box.
    bool touchesFurnitureOrWalls(sf::Vector2f place) const { return sumUnder(m_solidSums, place) > 0; }
    bool touchesTool(sf::Vector2f place) const { return sumUnder(m_toolSums, place) > 0; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(x + y * m_width); }

    static sf::FloatRect boundsOf(const Placed& placed, const sf::Image& picture)
    {
        return sf::FloatRect(placed.x, placed.y, static_cast<float>(picture.getSize().x) * placed.scaleX,
                             static_cast<float>(picture.getSize().y) * placed.scaleY);
    }

    // A pixel counts when any part of it lies inside; exact for whole-pixel boxes, a little stricter otherwise.
    void markArea(std::vector<std::uint8_t>& map, float left, float top, float right, float bottom) const
    {
        for (int y = std::max(0, static_cast<int>(std::floor(top))); y < std::min(m_height, static_cast<int>(std::ceil(bottom))); ++y)
            for (int x = std::max(0, static_cast<int>(std::floor(left))); x < std::min(m_width, static_cast<int>(std::ceil(right))); ++x)
                map[index(x, y)] = 1;
    }

    void markBox(std::vector<std::uint8_t>& map, const sf::FloatRect& box) const
    {
        markArea(map, box.left, box.top, box.left + box.width, box.top + box.height);
    }

    void markTexels(std::vector<std::uint8_t>& map, const Placed& piece, const sf::Image& picture) const
    {
        for (unsigned int ty = 0; ty < picture.getSize().y; ++ty)
            for (unsigned int tx = 0; tx < picture.getSize().x; ++tx)
                if (picture.getPixel(tx, ty).a > 0)
                    markArea(map, piece.x + static_cast<float>(tx) * piece.scaleX, piece.y + static_cast<float>(ty) * piece.scaleY,
                             piece.x + static_cast<float>(tx + 1) * piece.scaleX,
                             piece.y + static_cast<float>(ty + 1) * piece.scaleY);
    }

    std::vector<int> prefixSums(const std::vector<std::uint8_t>& map) const
    {
        std::vector<int> sums(static_cast<std::size_t>((m_width + 1) * (m_height + 1)), 0);
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                sums[static_cast<std::size_t>((x + 1) + (y + 1) * (m_width + 1))] =
                    map[index(x, y)] + sums[static_cast<std::size_t>(x + (y + 1) * (m_width + 1))] +
                    sums[static_cast<std::size_t>((x + 1) + y * (m_width + 1))] -
                    sums[static_cast<std::size_t>(x + y * (m_width + 1))];
        return sums;
    }

    /// Marked pixels under the character's box; every pixel it covers in part counts.
    int sumUnder(const std::vector<int>& sums, sf::Vector2f place) const
    {
        const int left = std::clamp(static_cast<int>(std::floor(place.x)), 0, m_width);
        const int top = std::clamp(static_cast<int>(std::floor(place.y)), 0, m_height);
        const int right = std::clamp(static_cast<int>(std::ceil(place.x + characterSide)), 0, m_width);
        const int bottom = std::clamp(static_cast<int>(std::ceil(place.y + characterSide)), 0, m_height);
        auto at = [&](int x, int y) { return sums[static_cast<std::size_t>(x + y * (m_width + 1))]; };
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
    }

    sf::Image m_walls;
    int m_width;
    int m_height;
    std::vector<Box> m_boxes;
    std::vector<Box> m_toolBoxes;
    std::vector<int> m_solidSums;
    std::vector<int> m_toolSums;
};

sf::FloatRect characterAt(sf::Vector2f place)
{
    return sf::FloatRect(place.x, place.y, characterSide, characterSide);
}

class AssetTreeLayout : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { world = new World(); }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static World* world;
};

World* AssetTreeLayout::world = nullptr;

TEST_F(AssetTreeLayout, TheStartPlaceTouchesNothing)
{
    const sf::FloatRect start = characterAt(startPlace);
    for (const World::Box& box : world->furnitureBoxes())
        EXPECT_FALSE(overlaps(start, box.bounds)) << box.name;
    for (const World::Box& box : world->toolBoxes())
        EXPECT_FALSE(overlaps(start, box.bounds)) << box.name;
    EXPECT_FALSE(world->touchesFurnitureOrWalls(startPlace));
    EXPECT_FALSE(world->touchesTool(startPlace));
}

TEST_F(AssetTreeLayout, NoPieceOrToolOverlapsAnotherOrHidesUnderTheWalls)
{
    std::vector<World::Box> all = world->furnitureBoxes();
    all.insert(all.end(), world->toolBoxes().begin(), world->toolBoxes().end());
    for (std::size_t a = 0; a < all.size(); ++a)
    {
        for (std::size_t b = a + 1; b < all.size(); ++b)
            EXPECT_FALSE(overlaps(all[a].bounds, all[b].bounds)) << all[a].name << " and " << all[b].name;
        const sf::FloatRect& box = all[a].bounds;
        const sf::Image& walls = world->walls();
        const bool inside = box.left >= 0.f && box.top >= 0.f &&
                            box.left + box.width <= static_cast<float>(walls.getSize().x) &&
                            box.top + box.height <= static_cast<float>(walls.getSize().y);
        EXPECT_TRUE(inside) << all[a].name << " lies outside the house";
        if (!inside)
            continue;
        unsigned int covered = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(std::ceil(box.top + box.height)); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(std::ceil(box.left + box.width)); ++x)
                if (walls.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)).a > 0)
                    ++covered;
        EXPECT_EQ(covered, 0u) << all[a].name << " lies under the walls";
    }
}

const sf::Vector2i directions[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

/// Every place the character can walk to from the start without touching anything,
/// on the grid of whole movement steps within the scroll bounds.
class Walkable
{
public:
    explicit Walkable(const World& world)
        : m_world(world)
        , m_firstColumn(-static_cast<int>(std::floor(startPlace.x / stepLength)))
        , m_lastColumn(static_cast<int>(std::floor((scrollRight - startPlace.x) / stepLength)))
        , m_firstRow(-static_cast<int>(std::floor(startPlace.y / stepLength)))
        , m_lastRow(static_cast<int>(std::floor((scrollBottom - startPlace.y) / stepLength)))
        , m_reached(static_cast<std::size_t>(columns() * rows()), false)
    {
        std::deque<sf::Vector2i> queue{sf::Vector2i(0, 0)};
        m_reached[slot({0, 0})] = true;
        while (!queue.empty())
        {
            const sf::Vector2i here = queue.front();
            queue.pop_front();
            for (const sf::Vector2i direction : directions)
            {
                const sf::Vector2i next = here + direction;
                if (inside(next) && !m_reached[slot(next)] && isFree(placeOf(next)))
                {
                    m_reached[slot(next)] = true;
                    queue.push_back(next);
                }
            }
        }
    }

    /// Whether one step from a reached place touches `target` while `alsoClear` holds there.
    template <typename Condition>
    bool oneStepTouches(const sf::FloatRect& target, Condition alsoClear) const
    {
        for (int row = m_firstRow; row <= m_lastRow; ++row)
            for (int column = m_firstColumn; column <= m_lastColumn; ++column)
            {
                if (!m_reached[slot({column, row})])
                    continue;
                for (const sf::Vector2i direction : {sf::Vector2i(0, 0), directions[0], directions[1], directions[2],
                                                     directions[3]})
                {
                    const sf::Vector2f place = placeOf(sf::Vector2i(column, row) + direction);
                    if (overlaps(characterAt(place), target) && alsoClear(place))
                        return true;
                }
            }
        return false;
    }

private:
    int columns() const { return m_lastColumn - m_firstColumn + 1; }
    int rows() const { return m_lastRow - m_firstRow + 1; }
    bool inside(sf::Vector2i cell) const
    {
        return cell.x >= m_firstColumn && cell.x <= m_lastColumn && cell.y >= m_firstRow && cell.y <= m_lastRow;
    }
    std::size_t slot(sf::Vector2i cell) const
    {
        return static_cast<std::size_t>((cell.x - m_firstColumn) + (cell.y - m_firstRow) * columns());
    }
    static sf::Vector2f placeOf(sf::Vector2i cell)
    {
        return startPlace + sf::Vector2f(static_cast<float>(cell.x) * stepLength, static_cast<float>(cell.y) * stepLength);
    }
    bool isFree(sf::Vector2f place) const
    {
        return !m_world.touchesFurnitureOrWalls(place) && !m_world.touchesTool(place);
    }

    const World& m_world;
    int m_firstColumn;
    int m_lastColumn;
    int m_firstRow;
    int m_lastRow;
    std::vector<bool> m_reached;
};

TEST_F(AssetTreeLayout, EveryToolCanBePickedUpOnFoot)
{
    const Walkable walkable(*world);
    for (const World::Box& tool : world->toolBoxes())
    {
        // A tool is taken only by a step that touches it and no furniture or wall.
        EXPECT_TRUE(walkable.oneStepTouches(
            tool.bounds, [this](sf::Vector2f place) { return !world->touchesFurnitureOrWalls(place); }))
            << tool.name;
    }
}

TEST_F(AssetTreeLayout, EveryWaterObjectCanBeReachedOnFoot)
{
    const Walkable walkable(*world);
    for (const char* name : waterObjects)
        EXPECT_TRUE(walkable.oneStepTouches(world->furnitureBox(name).bounds, [](sf::Vector2f) { return true; }))
            << name;
}

} // namespace
