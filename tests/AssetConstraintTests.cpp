/*
 * Checks the committed pictures, sounds and font against what the layout, the sound table and the
 * tool numbering expect. Helpers count drawn texels in an area, compare two areas, cut the
 * character sheet into its grid and measure how much skin a head shows and where. Each test loads
 * files through committedFile and loadImage and checks one rule: whole frames, present sounds, a
 * walking figure facing its row's way, balloons that open column by column, distinct tools that
 * stay apart when carried, partly transparent walls and hose, a full floor and title pictures that
 * fit the window.
 */
#include "Sounds.hpp"
#include "AssetTree.hpp"
#include "Layout.hpp"
#include "Numbering.hpp"
#include "Printers.hpp"
#include "WindowCapture.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// What the committed pictures, sounds and font must be for the game to show and
// play them: sizes, sheets, transparency.
namespace
{
namespace fs = std::filesystem;
using testing_support::committedFile;
using testing_support::loadImage;
using testing_support::samePixels;

// A picture's path with the grid of frames the game cuts it into; single pictures use 1 by 1.
struct SheetCase
{
    std::string path;
    unsigned int columns;
    unsigned int rows;
};

// Unsigned so the frame counts divide sf::Image sizes, which are unsigned, without sign
// conversions.
unsigned int columns(const SheetGrid& grid)
{
    return static_cast<unsigned int>(grid.columns);
}

unsigned int rows(const SheetGrid& grid)
{
    return static_cast<unsigned int>(grid.rows);
}

/// Every picture the game reads, with the frames it cuts it into.
std::vector<SheetCase> everyPicture()
{
    // Balloons 0 and 2 stand for the balloon sheet, and the tools are listed by number through
    // toolPicturePath, just as the scene loads them.
    std::vector<SheetCase> pictures = {
        {Layout::character.path, columns(Layout::characterSheet), rows(Layout::characterSheet)},
        {Layout::balloons[0].path, columns(Layout::balloonSheet), rows(Layout::balloonSheet)},
        {Layout::balloons[2].path, columns(Layout::balloonSheet), rows(Layout::balloonSheet)},
        {Layout::shadowPath, 1, 1},
        {Layout::floor.path, 1, 1},
        {Layout::walls.path, 1, 1},
    };
    for (const PlacedPicture* piece : Layout::furniture)
        pictures.push_back({piece->path, 1, 1});
    for (int n = 1; n <= toolPictureCount; ++n)
        pictures.push_back({toolPicturePath(n), 1, 1});
    for (const PlacedPicture* picture : Layout::titlePictures)
        pictures.push_back({picture->path, 1, 1});
    return pictures;
}

const char* const sounds[] = {
    Sounds::titleMusic.path,
    Sounds::gameMusic.path,
    Sounds::waterDrip.path,
    Sounds::footstep.path,
};

TEST(AssetConstraint, EveryPictureLoadsAndSplitsIntoWholeFrames)
{
    for (const SheetCase& sheet : everyPicture())
    {
        SCOPED_TRACE(sheet.path);
        const sf::Image image = loadImage(committedFile(sheet.path));
        const sf::Vector2u size = image.getSize();
        EXPECT_GT(size.x, 0u);
        EXPECT_GT(size.y, 0u);
        // A 384-texel-wide sheet of 8 columns gives 48 texels a frame with no remainder; 385 would
        // leave a texel over and fail.
        EXPECT_EQ(size.x % sheet.columns, 0u);
        EXPECT_EQ(size.y % sheet.rows, 0u);
    }
}

TEST(AssetConstraint, EverySoundAndTheFontArePresent)
{
    for (const char* path : sounds)
    {
        SCOPED_TRACE(path);
        sf::InputSoundFile file;
        // ASSERT ends the test at the first sound that does not open, since a sample count cannot
        // be read from an unopened file.
        ASSERT_TRUE(file.openFromFile(committedFile(path)));
        EXPECT_GT(file.getSampleCount(), 0u);
    }
    // The font is only checked to exist and be non-empty; it is not parsed.
    const std::string font = committedFile(Layout::fontPath);
    ASSERT_TRUE(fs::exists(font));
    EXPECT_GT(fs::file_size(font), 0u);
}

// Any texel whose alpha is above 0 counts as ink, however faint.
unsigned int inkIn(const sf::Image& image, sf::IntRect area)
{
    unsigned int ink = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (image.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)).a > 0)
                ++ink;
    return ink;
}

// The areas are compared over a's width and height; b's own size is not read.
bool sameArea(const sf::Image& image, sf::IntRect a, sf::IntRect b)
{
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (image.getPixel(static_cast<unsigned int>(a.left + x), static_cast<unsigned int>(a.top + y)) !=
                image.getPixel(static_cast<unsigned int>(b.left + x), static_cast<unsigned int>(b.top + y)))
                return false;
    return true;
}

/// The committed character sheet, cut into the game's grid of frames.
struct CharacterSheet
{
    // Frame width and height are integer divisions of the sheet size; the whole-frames test checks
    // that they leave no remainder.
    CharacterSheet()
        : image(loadImage(committedFile(Layout::character.path)))
        , w(static_cast<int>(image.getSize().x) / grid.columns)
        , h(static_cast<int>(image.getSize().y) / grid.rows)
    {
    }

    sf::IntRect frame(int column, int row) const { return {column * w, row * h, w, h}; }

    // Declared before w and h because the constructor computes them from it, and members are
    // initialised in declaration order.
    const SheetGrid& grid = Layout::characterSheet;
    const sf::Image image;
    const int w; ///< a frame's width in texels
    const int h; ///< a frame's height in texels
};

TEST(AssetConstraint, CharacterFramesShowAFigureOnATransparentGroundAndWalk)
{
    const CharacterSheet character;
    const sf::Image& sheet = character.image;
    const SheetGrid& grid = character.grid;
    const int w = character.w;
    const int h = character.h;
    for (int row = 0; row < grid.rows; ++row)
    {
        SCOPED_TRACE("row " + std::to_string(row));
        std::vector<sf::IntRect> distinct;
        for (int column = 0; column < grid.columns; ++column)
        {
            const sf::IntRect frame = character.frame(column, row);
            const unsigned int ink = inkIn(sheet, frame);
            // A figure must cover more than an eighth and less than three quarters of its frame: a
            // 48 by 64 frame of 3072 texels needs more than 384 and fewer than 2304 drawn.
            EXPECT_GT(ink, static_cast<unsigned int>(w * h / 8)) << "column " << column;
            EXPECT_LT(ink, static_cast<unsigned int>(w * h * 3 / 4)) << "column " << column;
            // All four corners transparent keeps the figure off the frame's edges.
            for (const sf::Vector2i corner : {sf::Vector2i(0, 0), sf::Vector2i(w - 1, 0), sf::Vector2i(0, h - 1),
                                              sf::Vector2i(w - 1, h - 1)})
                EXPECT_EQ(sheet.getPixel(static_cast<unsigned int>(frame.left + corner.x),
                                         static_cast<unsigned int>(frame.top + corner.y)).a, 0);
            // A frame joins distinct only if it differs from every frame kept so far, so identical
            // columns count once.
            if (std::none_of(distinct.begin(), distinct.end(),
                             [&](const sf::IntRect& seen) { return sameArea(sheet, seen, frame); }))
                distinct.push_back(frame);
        }
        EXPECT_GE(distinct.size(), 3u) << "a walking cycle needs moving legs";
    }
    // Column 0 of opposite rows must differ, or two directions would show the same figure.
    EXPECT_FALSE(sameArea(sheet, character.frame(0, RowDown), character.frame(0, RowUp))) << "walking down and up look alike";
    EXPECT_FALSE(sameArea(sheet, character.frame(0, RowLeft), character.frame(0, RowRight)))
        << "walking left and right look alike";
}

/// What the head of one frame shows of the face: how many texels of skin its upper
/// half holds, and how far their middle lies from the middle of everything drawn
/// there (hair, face, outline), in texels, negative to the left.
struct Face
{
    int skin;
    float offset;
};

/// Skin is light and warm: the face, its cheeks and shading; not hair, eyes or outline.
bool isSkin(sf::Color c)
{
    // (230, 180, 150, 255) is skin, since 230 is at least 150 + 40; (230, 180, 200, 255) is not,
    // failing that last test.
    return c.a > 0 && c.r >= 200 && c.g >= 140 && c.b >= 100 && c.r >= c.b + 40;
}

Face faceIn(const sf::Image& sheet, sf::IntRect frame)
{
    int skin = 0;
    int drawn = 0;
    float skinX = 0.f;
    float drawnX = 0.f;
    // Only the upper half of the frame is scanned, frame.height / 2 rows, where the head lies.
    for (int y = frame.top; y < frame.top + frame.height / 2; ++y)
        for (int x = frame.left; x < frame.left + frame.width; ++x)
        {
            const sf::Color c = sheet.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y));
            if (c.a == 0)
                continue;
            ++drawn;
            drawnX += static_cast<float>(x);
            if (isSkin(c))
            {
                ++skin;
                skinX += static_cast<float>(x);
            }
        }
    // No skin gives an offset of 0 too, leaving the callers' skin comparisons to decide.
    if (skin == 0)
        return {0, 0.f};
    // Mean skin x of 20 against a mean drawn x of 22 gives an offset of -2: the face is turned
    // left.
    return {skin, skinX / static_cast<float>(skin) - drawnX / static_cast<float>(drawn)};
}

// Seen from above, walking down shows the face, walking up the back of the head,
// and walking sideways the face turned the way of the walk.
TEST(AssetConstraint, CharacterFacesTheWayEachRowWalks)
{
    const CharacterSheet character;
    for (int column = 0; column < character.grid.columns; ++column)
    {
        SCOPED_TRACE("column " + std::to_string(column));
        const auto face = [&](int row) { return faceIn(character.image, character.frame(column, row)); };
        const Face down = face(RowDown);
        const Face up = face(RowUp);
        const Face left = face(RowLeft);
        const Face right = face(RowRight);

        // The front view needs skin on more than a thirty-second of the frame.
        EXPECT_GT(down.skin, character.w * character.h / 32) << "walking down, the face shows";
        EXPECT_LT(std::fabs(down.offset), 1.f) << "walking down, the face looks straight ahead";
        // Walking up may show less than a fifth of the front view's skin.
        EXPECT_LT(up.skin * 5, down.skin) << "walking up, the back of the head shows";
        // A profile keeps more than half the skin the front view shows.
        EXPECT_GT(left.skin * 2, down.skin) << "walking left, the face shows in profile";
        EXPECT_LT(left.offset, -1.f) << "walking left, the face is turned left";
        EXPECT_GT(right.skin * 2, down.skin) << "walking right, the face shows in profile";
        EXPECT_GT(right.offset, 1.f) << "walking right, the face is turned right";
    }
}

// The game shows column 0 beside every water object whenever none is touched, so a
// closed balloon must not show at all; columns 1 to 4 open it.
TEST(AssetConstraint, BalloonsShowNothingClosedAndOpenStepByStep)
{
    for (const char* path : {Layout::balloons[0].path, Layout::balloons[2].path})
    {
        SCOPED_TRACE(path);
        const sf::Image sheet = loadImage(committedFile(path));
        const int columns = Layout::balloonSheet.columns;
        // The balloon sheet has one row, so a frame's height is the whole image's.
        const int w = static_cast<int>(sheet.getSize().x) / columns;
        const int h = static_cast<int>(sheet.getSize().y);
        // Column 0 must be empty, and each later column must hold strictly more ink than the one
        // before it.
        unsigned int previous = inkIn(sheet, {0, 0, w, h});
        EXPECT_EQ(previous, 0u) << "column 0 shows beside the water objects all the time";
        for (int column = 1; column < columns; ++column)
        {
            const unsigned int ink = inkIn(sheet, {column * w, 0, w, h});
            EXPECT_GT(ink, previous) << "column " << column;
            previous = ink;
        }
    }
}

TEST(AssetConstraint, ElevenDifferentTools)
{
    std::vector<sf::Image> tools;
    for (int n = 1; n <= toolPictureCount; ++n)
        tools.push_back(loadImage(committedFile(toolPicturePath(n))));
    for (std::size_t a = 0; a < tools.size(); ++a)
    {
        const sf::Vector2u size = tools[a].getSize();
        EXPECT_GT(inkIn(tools[a], {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}), 0u) << "tool " << a + 1;
        // Each pair of tools is compared once; b starts after a.
        for (std::size_t b = a + 1; b < tools.size(); ++b)
            EXPECT_FALSE(samePixels(tools[a], tools[b])) << "tools " << a + 1 << " and " << b + 1;
    }
}

/// The pixels that the opaque texels of `picture` cover when SFML draws it with its
/// top-left corner at (x, 0) and scale `scale`: the nearest texel at each pixel centre.
std::vector<sf::Vector2i> opaquePixels(const sf::Image& picture, float x, float scale)
{
    std::vector<sf::Vector2i> pixels;
    const sf::Vector2u size = picture.getSize();
    // Scans columns from floor(x) to the ceiling of the scaled right edge and rows from 0 to the
    // scaled height, so every pixel the picture can touch is tried.
    const int left = static_cast<int>(std::floor(x));
    const int right = static_cast<int>(std::ceil(x + static_cast<float>(size.x) * scale));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(size.y) * scale));
    for (int py = 0; py < bottom; ++py)
        for (int px = left; px < right; ++px)
        {
            // The texel under a pixel's centre: with x = 10, scale 2 and px = 11, u = (11.5 - 10)
            // / 2 = 0.75, which is texel column 0.
            const float u = (static_cast<float>(px) + 0.5f - x) / scale;
            const float v = (static_cast<float>(py) + 0.5f) / scale;
            if (u < 0.f || v < 0.f || u >= static_cast<float>(size.x) || v >= static_cast<float>(size.y))
                continue;
            if (picture.getPixel(static_cast<unsigned int>(u), static_cast<unsigned int>(v)).a > 0)
                pixels.push_back({px, py});
        }
    return pixels;
}

// Up to three tools are carried beside the character, at the same height and a few
// pixels apart, so the copies must keep apart to read as separate tools: whichever tool
// was picked up into whichever place, with at least one clear pixel between them.
TEST(AssetConstraint, CarriedToolsKeepApartWhateverTheOrderOfPickUp)
{
    std::vector<sf::Image> tools;
    // An index in toolsInPlay plus 1 is the picture's number.
    for (const int index : toolsInPlay)
        tools.push_back(loadImage(committedFile(toolPicturePath(index + 1))));
    const float scale = Layout::carriedToolScale;
    const float* const offsets = Layout::carriedToolOffsets;
    // Every ordered pair of different tools is tried in every pair of places first < second, so
    // each tool is checked both to the left and to the right of every other.
    for (std::size_t a = 0; a < tools.size(); ++a)
        for (std::size_t b = 0; b < tools.size(); ++b)
            for (int first = 0; first < 3; ++first)
                for (int second = first + 1; second < 3; ++second)
                {
                    // The same tool is never carried twice, since hitsTool pushes a slot's tool
                    // only on its first pick-up.
                    if (a == b)
                        continue;
                    const std::vector<sf::Vector2i> left = opaquePixels(tools[a], offsets[first], scale);
                    const std::vector<sf::Vector2i> right = opaquePixels(tools[b], offsets[second], scale);
                    int close = 0;
                    for (const sf::Vector2i& p : left)
                        close += static_cast<int>(std::count_if(right.begin(), right.end(), [p](const sf::Vector2i& q) {
                            // Pixels within 1 in both x and y, diagonal neighbours included, count
                            // as touching; a clear pixel between the tools means a distance of at
                            // least 2.
                            return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1;
                        }));
                    EXPECT_EQ(close, 0) << "tool " << toolsInPlay[a] + 1 << " carried in place " << first + 1
                                        << " and tool " << toolsInPlay[b] + 1 << " in place " << second + 1
                                        << ": pairs of pixels within 1 px of each other";
                }
}

TEST(AssetConstraint, WallsAndHoseBlockOnlyWhereTheyAreDrawn)
{
    for (const char* path : {Layout::walls.path, Layout::hose.path})
    {
        SCOPED_TRACE(path);
        const sf::Image image = loadImage(committedFile(path));
        const sf::Vector2u size = image.getSize();
        const unsigned int ink = inkIn(image, {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
        EXPECT_GT(ink, 0u);
        // Some ink but not all: these two pictures collide pixel by pixel, which would act like a
        // plain box test on a fully opaque picture and could never touch on an empty one.
        EXPECT_LT(ink, size.x * size.y);
    }
}

TEST(AssetConstraint, TheFloorHasNoHolesAndTheWallsMatchIt)
{
    const sf::Image floor = loadImage(committedFile(Layout::floor.path));
    const sf::Image walls = loadImage(committedFile(Layout::walls.path));
    // The walls picture must be the same size as the floor.
    EXPECT_EQ(walls.getSize(), floor.getSize());
    const sf::Vector2u size = floor.getSize();
    // Every floor texel must be drawn.
    EXPECT_EQ(inkIn(floor, {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}), size.x * size.y)
        << "holes in the floor";
}

TEST(AssetConstraint, TitlePicturesFitTheWindowAtTheirPlaces)
{
    const sf::Image emblem = loadImage(committedFile(Layout::titleEmblem.path));
    const sf::Image splash = loadImage(committedFile(Layout::titleSplash.path));
    const sf::Image menu = loadImage(committedFile(Layout::titleMenu.path));
    EXPECT_EQ(emblem.getSize(), sf::Vector2u(96, 96));
    // The splash fills most of the 1240 x 720 window without leaving it.
    const Placement& at = Layout::titleSplash.placement;
    // The splash's right edge is x + scaleX times its width: x = 100, scale 2 and width 450 give
    // 1000, inside the range of 900 to the window's width.
    const float right = at.x + at.scaleX * static_cast<float>(splash.getSize().x);
    const float bottom = at.y + at.scaleY * static_cast<float>(splash.getSize().y);
    EXPECT_GE(right, 900.f);
    EXPECT_LE(right, static_cast<float>(Layout::windowWidth));
    EXPECT_GE(bottom, 500.f);
    EXPECT_LE(bottom, 720.f);
    // The menu picture is checked at its own size, with no scale applied.
    EXPECT_LE(Layout::titleMenu.placement.x + static_cast<float>(menu.getSize().x), static_cast<float>(Layout::windowWidth));
    EXPECT_LE(Layout::titleMenu.placement.y + static_cast<float>(menu.getSize().y), 720.f);
}

} // namespace
