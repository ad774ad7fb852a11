/*
 * Tests the Collision unit's pixel-exact, circle and box overlap checks, its sprite size and
 * centre, and its texture loader that stores a mask. Pictures are drawn as rows of characters by
 * pictureOf, put on never-freed textures by keptTexture and wrapped in sprites; solidPixels then
 * maps which window pixels a sprite counts as solid by overlapping it with a 2 x 2 probe at each
 * pixel. The mask store is never emptied between tests, so pixel tests read storedMaskCount before
 * and after a check and compare the difference. Every overlap is also asked with the two sprites
 * swapped, and both answers must match.
 */
#include "Collision.hpp"
#include "Files.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Collision::pixelsOverlap;
using Collision::storedMaskCount;

// The store keys its masks on texture addresses and keeps them to exit, so every
// texture that reaches the unit lives in pinned memory, whose addresses no later
// texture takes. These are never destroyed either, which keeps their GL objects
// out of the static destructors that run at exit.
sf::Texture& keptTexture()
{
    // Placement new with no matching destructor call: the texture has no picture yet, which the
    // empty-texture and loadTextureWithMask tests rely on.
    return *new (testing_support::pinnedStorage(sizeof(sf::Texture))) sf::Texture();
}

// A failed load is recorded as a test failure, but the texture is still returned, so the calling
// test goes on with a texture that has no picture.
sf::Texture& keptTexture(const sf::Image& picture)
{
    sf::Texture& texture = keptTexture();
    EXPECT_TRUE(texture.loadFromImage(picture));
    return texture;
}

/// One string per row: '#' opaque, anything else transparent.
sf::Image pictureOf(const std::vector<std::string>& rows)
{
    // The width is taken from the first row, so `rows` must not be empty; a shorter later row
    // leaves its missing pixels transparent.
    sf::Image picture;
    picture.create(static_cast<unsigned int>(rows.front().size()), static_cast<unsigned int>(rows.size()),
                   sf::Color::Transparent);
    for (unsigned int y = 0; y < rows.size(); ++y)
        for (unsigned int x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                picture.setPixel(x, y, sf::Color::White);
    return picture;
}

sf::Image plainPicture(unsigned int width, unsigned int height, sf::Uint8 alpha)
{
    sf::Image picture;
    // Every pixel gets the same alpha, so one call sets how transparent the whole sprite is.
    picture.create(width, height, sf::Color(255, 255, 255, alpha));
    return picture;
}

/// A sprite on a texture of its own, which has no mask yet.
sf::Sprite freshSprite(const sf::Image& picture, sf::Vector2f position = {0.f, 0.f})
{
    // Each call makes a new texture, so the first overlap check on this sprite finds no stored
    // mask for it.
    sf::Sprite sprite(keptTexture(picture));
    sprite.setPosition(position);
    return sprite;
}

/// pixelsOverlap in both orders, which must agree.
bool overlapsBothWays(const sf::Sprite& a, const sf::Sprite& b, sf::Uint8 alphaLimit)
{
    // The forward answer is what callers get; a disagreement with the reverse order is only
    // recorded as a failure.
    const bool forward = pixelsOverlap(a, b, alphaLimit);
    EXPECT_EQ(forward, pixelsOverlap(b, a, alphaLimit)) << "swapping the sprites changed the answer";
    return forward;
}

// A 2 x 2 opaque probe at (x - 1, y - 1): of all pixel corners only (x, y) lies
// strictly inside it, so overlapping it asks about that one window pixel.
bool solidAtPixel(const sf::Sprite& sprite, int x, int y)
{
    // Static, so one probe texture serves every probed pixel of the whole run instead of a new
    // texture per call.
    static const sf::Texture& probeTexture = keptTexture(plainPicture(2, 2, 255));
    sf::Sprite probe(probeTexture);
    // For pixel (3, 2) the probe spans window x 2 to 4 and y 1 to 3; the only whole-number point
    // strictly inside is (3, 2).
    probe.setPosition(static_cast<float>(x - 1), static_cast<float>(y - 1));
    SCOPED_TRACE("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // The probe is fully opaque and the limit is 0, so the answer depends only on whether the
    // sprite is solid there.
    return overlapsBothWays(sprite, probe, 0);
}

/// Which window pixels of `area` the sprite counts as solid, drawn like pictureOf.
std::string solidPixels(const sf::Sprite& sprite, sf::IntRect area)
{
    // Rows run top to bottom and each ends with a newline, as lines() builds them; nearOrigin
    // gives seven rows of seven characters.
    std::string map;
    for (int y = area.top; y < area.top + area.height; ++y)
    {
        for (int x = area.left; x < area.left + area.width; ++x)
            map += solidAtPixel(sprite, x, y) ? '#' : '.';
        map += '\n';
    }
    return map;
}

// Puts a newline after every row, the last one included, to match solidPixels, so a failed
// comparison prints both maps whole.
std::string lines(const std::vector<std::string>& rows)
{
    std::string joined;
    for (const std::string& row : rows)
        joined += row + '\n';
    return joined;
}

// One sprite setup and the map expected over `area`; `id` also names the test instance, so it must
// be a distinct identifier.
struct SolidPixelsCase
{
    const char* id;
    std::vector<std::string> picture;
    sf::IntRect textureRect; ///< empty: the whole picture
    sf::Vector2f position;
    sf::Vector2f scale;
    float rotation;
    sf::IntRect area;
    std::vector<std::string> expected; ///< rows of `area`, top row first
};

void PrintTo(const SolidPixelsCase& testCase, std::ostream* out)
{
    *out << testCase.id;
}

// Window pixels -1 to 5 on both axes: one pixel beyond a 4 x 4 picture at the origin on the top
// and left, two beyond it on the right and bottom.
const sf::IntRect nearOrigin(-1, -1, 7, 7);

const std::vector<std::string> firstRowAndColumn = {"####", "#...", "#...", "#..."};
const std::vector<std::string> allSolid = {"####", "####", "####", "####"};
// The map of nearOrigin with no pixel solid.
const std::vector<std::string> nothingSolid(7, ".......");

// The first two cases together expect texel (c, r) of an unscaled sprite at the origin to count as
// window pixel (c, r) when c and r are both at least 1, and texels of column 0 or row 0 to count
// nowhere. Moving by half a pixel shifts every texel to (c + 1, r + 1), column 0 included: the
// first case's picture then fills x 1 to 4 of row y 1. At -3.5 the same picture lands at (c - 3, r
// - 3).
const SolidPixelsCase solidPixelsCases[] = {
    {"UnscaledFirstColumnAndRowNeverCount", firstRowAndColumn, {}, {0.f, 0.f}, {1.f, 1.f}, 0.f, nearOrigin,
     nothingSolid},
    {"UnscaledLastColumnAndRowCount",
     {"...#", "...#", "...#", "####"},
     {},
     {0.f, 0.f},
     {1.f, 1.f},
     0.f,
     nearOrigin,
     {".......", ".......", "....#..", "....#..", "..###..", ".......", "......."}},
    {"HalfPixelOffsetCountsFirstColumnAndReachesPastTruncatedRight",
     firstRowAndColumn,
     {},
     {0.5f, 0.5f},
     {1.f, 1.f},
     0.f,
     nearOrigin,
     {".......", ".......", "..####.", "..#....", "..#....", "..#....", "......."}},
    {"EdgesAtMinusThreeAndAHalfStartTheScanAtMinusThree",
     firstRowAndColumn,
     {},
     {-3.5f, -3.5f},
     {1.f, 1.f},
     0.f,
     {-5, -5, 7, 7},
     {".......", ".......", "..####.", "..#....", "..#....", "..#....", "......."}},
    {"FrameOfASheetIsWhatIsTested",
     {"####....", "####....", "####....", "####...#"},
     {4, 0, 4, 4},
     {0.f, 0.f},
     {1.f, 1.f},
     0.f,
     nearOrigin,
     {".......", ".......", ".......", ".......", "....#..", ".......", "......."}},
    // Column 4 of row 1 would wrap onto the next row's first, opaque texel.
    {"RectanglePastTheRightEdgeReadsNoFurtherColumn",
     allSolid,
     {2, 0, 4, 4},
     {0.f, 0.f},
     {1.f, 1.f},
     0.f,
     nearOrigin,
     {".......", ".......", "..#....", "..#....", "..#....", ".......", "......."}},
    {"RectanglePastTheBottomEdgeReadsNoFurtherRow",
     allSolid,
     {0, 2, 4, 4},
     {0.f, 0.f},
     {1.f, 1.f},
     0.f,
     nearOrigin,
     {".......", ".......", "..###..", ".......", ".......", ".......", "......."}},
    {"RectangleLeftOfTheTextureTreatsNegativeColumnsAsOutside",
     allSolid,
     {-2, 0, 4, 4},
     {0.f, 0.f},
     {1.f, 1.f},
     0.f,
     nearOrigin,
     {".......", ".......", "...##..", "...##..", "...##..", ".......", "......."}},
    {"ScaledByTwo",
     {"##", ".#"},
     {},
     {0.f, 0.f},
     {2.f, 2.f},
     0.f,
     nearOrigin,
     {".......", ".......", "..###..", "...##..", "...##..", ".......", "......."}},
    // Window column X shows texel column 4 - X.
    {"MirroredHorizontally",
     {"....", "...#", "....", "...#"},
     {},
     {4.f, 0.f},
     {-1.f, 1.f},
     0.f,
     nearOrigin,
     {".......", ".......", "..#....", ".......", "..#....", ".......", "......."}},
    // Texel (column c, row r) lands on window pixel (4 - r, 1 + c).
    {"RotatedAQuarterTurn",
     {"##..", "#...", "....", "...."},
     {},
     {4.5f, 0.5f},
     {1.f, 1.f},
     90.f,
     nearOrigin,
     {".......", ".......", "....##.", ".....#.", ".......", ".......", "......."}},
};

class CollisionSolidPixels : public testing::TestWithParam<SolidPixelsCase>
{
};

TEST_P(CollisionSolidPixels, MatchWhatTheSpriteShows)
{
    const SolidPixelsCase& testCase = GetParam();
    sf::Sprite sprite(keptTexture(pictureOf(testCase.picture)));
    // An all-zero rectangle stands for none given; any other one, even one reaching outside the
    // picture, becomes the sprite's frame.
    if (testCase.textureRect != sf::IntRect())
        sprite.setTextureRect(testCase.textureRect);
    sprite.setPosition(testCase.position);
    sprite.setScale(testCase.scale);
    // The origin stays at (0, 0), so scale, mirroring and rotation all act about the sprite's
    // top-left corner at `position`.
    sprite.setRotation(testCase.rotation);

    // Compared as strings so that a mismatch prints both maps.
    EXPECT_EQ(solidPixels(sprite, testCase.area), lines(testCase.expected));
}

// Each instance is named after its case id.
INSTANTIATE_TEST_SUITE_P(Cases, CollisionSolidPixels, testing::ValuesIn(solidPixelsCases),
                         [](const testing::TestParamInfo<SolidPixelsCase>& param) { return param.param.id; });

TEST(CollisionPixels, BoundsThatOnlyTouchAreApartAndBuildNoMask)
{
    struct Case
    {
        const char* name;
        sf::Vector2f positionB;
        bool overlaps;
        std::size_t masksBuilt;
    };
    // Two 10 x 10 opaque sprites: where B's edge only meets A's, the pair must count as apart and
    // the store must gain no mask; at 8.5 the sprites share a strip 1.5 pixels wide, and each
    // fresh texture gets one mask.
    const Case cases[] = {
        {"edge on the right", {10.f, 0.f}, false, 0},
        {"edge below", {0.f, 10.f}, false, 0},
        {"corner only", {10.f, 10.f}, false, 0},
        {"edge on the left", {-10.f, 0.f}, false, 0},
        {"a pixel and a half of overlap", {8.5f, 0.f}, true, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const sf::Sprite a = freshSprite(plainPicture(10, 10, 255));
        const sf::Sprite b = freshSprite(plainPicture(10, 10, 255), c.positionB);
        // Read per case, since masks from earlier cases and tests stay stored.
        const std::size_t before = storedMaskCount();

        EXPECT_EQ(overlapsBothWays(a, b, 0), c.overlaps);
        EXPECT_EQ(storedMaskCount() - before, c.masksBuilt);
    }
}

TEST(CollisionPixels, SolidMeansAlphaStrictlyAboveTheLimitOnBothSprites)
{
    struct Case
    {
        sf::Uint8 alphaA;
        sf::Uint8 alphaB;
        sf::Uint8 alphaLimit;
        bool overlaps;
    };
    // With a limit of 100, alpha 100 is clear and 101 is solid, on either sprite; a limit of 255
    // leaves even full alpha clear, while 254 lets it count.
    const Case cases[] = {
        {255, 0, 0, false},   {255, 1, 0, true},     {255, 100, 100, false}, {255, 101, 100, true},
        {100, 255, 100, false}, {101, 255, 100, true}, {255, 255, 255, false}, {255, 255, 254, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("alpha A " + std::to_string(c.alphaA) + ", alpha B " + std::to_string(c.alphaB) + ", limit "
                     + std::to_string(c.alphaLimit));
        const sf::Sprite a = freshSprite(plainPicture(4, 4, c.alphaA));
        // Half a pixel off, so the 4 x 4 sprites share a 3.5-pixel square and not just an edge.
        const sf::Sprite b = freshSprite(plainPicture(4, 4, c.alphaB), {0.5f, 0.5f});

        EXPECT_EQ(overlapsBothWays(a, b, c.alphaLimit), c.overlaps);
    }
}

TEST(CollisionPixels, SpritesOfOneSheetShareOneMaskBuiltOnce)
{
    // The left four columns are opaque, the right four clear.
    const sf::Texture& sheet = keptTexture(pictureOf({"####....", "####....", "####....", "####...."}));
    const sf::IntRect solidFrame(0, 0, 4, 4);
    const sf::IntRect clearFrame(4, 0, 4, 4);
    sf::Sprite a(sheet, clearFrame);
    const sf::Sprite b(sheet, solidFrame);
    const std::size_t before = storedMaskCount();

    // Two sprites on different frames of one texture add one mask, not one per frame.
    EXPECT_FALSE(overlapsBothWays(a, b, 0));
    EXPECT_EQ(storedMaskCount() - before, 1u);

    // Switching to the solid frame flips the answer and still builds no second mask.
    a.setTextureRect(solidFrame);
    EXPECT_TRUE(overlapsBothWays(a, b, 0));
    EXPECT_EQ(storedMaskCount() - before, 1u);
}

TEST(CollisionPixels, TextureWhosePixelsChangeAfterItsFirstTestKeepsItsFirstMask)
{
    struct Case
    {
        const char* what;
        sf::Uint8 firstAlpha;
        sf::Uint8 laterAlpha;
        bool overlaps;
    };
    const Case cases[] = {
        {"solid, then cleared", 255, 0, true},
        {"clear, then made solid", 0, 255, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new texture per case, so its first check builds the mask from firstAlpha.
        sf::Texture& texture = keptTexture(plainPicture(6, 6, c.firstAlpha));
        const sf::Sprite changing(texture);
        const sf::Sprite solid = freshSprite(plainPicture(6, 6, 255), {1.f, 1.f});
        ASSERT_EQ(overlapsBothWays(changing, solid, 0), c.overlaps);
        const std::size_t masks = storedMaskCount();

        texture.update(plainPicture(6, 6, c.laterAlpha));
        // Confirms the texture itself changed, so the unchanged answer below must come from the
        // mask kept since the first check.
        ASSERT_EQ(texture.copyToImage().getPixel(3, 3).a, c.laterAlpha);

        EXPECT_EQ(overlapsBothWays(changing, solid, 0), c.overlaps);
        EXPECT_EQ(storedMaskCount(), masks);
    }
}

TEST(CollisionPixels, SpriteWithNothingToShowOverlapsNothingAndBuildsNoMask)
{
    sf::Sprite noTexture;
    // A rectangle but no texture: the sprite has a size yet no pixels to read.
    noTexture.setTextureRect(sf::IntRect(0, 0, 10, 10));
    // A texture that was never loaded, so it has no size and no picture.
    const sf::Sprite onEmptyTexture(keptTexture());
    const sf::Sprite solid = freshSprite(plainPicture(10, 10, 255));
    const std::size_t before = storedMaskCount();

    {
        SCOPED_TRACE("no texture at all");
        EXPECT_FALSE(overlapsBothWays(noTexture, solid, 0));
    }
    {
        SCOPED_TRACE("a texture without a picture");
        EXPECT_FALSE(overlapsBothWays(onEmptyTexture, solid, 0));
    }
    EXPECT_EQ(storedMaskCount(), before);
}

TEST(CollisionLoadTextureWithMask, StoresTheMaskAtOnce)
{
    const testing_support::TempDir folder;
    const std::string path = folder.file("solid.png");
    testing_support::writeSolidImage(path, 6, 6, sf::Color::White);
    sf::Texture& texture = keptTexture();
    const sf::Sprite other = freshSprite(plainPicture(6, 6, 255), {1.f, 1.f});
    const std::size_t before = storedMaskCount();

    ASSERT_TRUE(Collision::loadTextureWithMask(texture, path));
    EXPECT_EQ(texture.getSize(), sf::Vector2u(6, 6));
    // The load itself adds the mask, before any overlap is asked.
    EXPECT_EQ(storedMaskCount() - before, 1u);

    // This temporary sprite uses the loaded texture, so only `other`'s fresh texture should add a
    // mask at this check.
    EXPECT_TRUE(overlapsBothWays(sf::Sprite(texture), other, 0));
    EXPECT_EQ(storedMaskCount() - before, 2u) << "the stored mask should have been found, not rebuilt";
}

TEST(CollisionLoadTextureWithMask, FailureStoresNothing)
{
    const testing_support::TempDir folder;
    testing_support::writeGarbage(folder.file("garbage.png"), 512);
    // Decodes fine, but no texture can be that wide.
    const unsigned int tooWide = sf::Texture::getMaximumSize() + 1;
    // writeSolidImage writes this one-pixel-high picture to disk; only the texture upload can
    // refuse it.
    testing_support::writeSolidImage(folder.file("too-wide.png"), tooWide, 1, sf::Color::White);

    struct Case
    {
        const char* file;
        bool textureUntouched;
    };
    // A missing or undecodable file fails before the texture is touched, so it keeps its 3 x 3
    // picture; the too-wide one decodes and then fails, and the test makes no claim on the
    // texture's size afterwards.
    const Case cases[] = {
        {"missing.png", true},
        {"garbage.png", true},
        {"too-wide.png", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        sf::Texture& texture = keptTexture(plainPicture(3, 3, 255));
        const std::size_t before = storedMaskCount();

        EXPECT_FALSE(Collision::loadTextureWithMask(texture, folder.file(c.file)));
        // A failed load must add no mask.
        EXPECT_EQ(storedMaskCount(), before);
        if (c.textureUntouched)
        {
            EXPECT_EQ(texture.getSize(), sf::Vector2u(3, 3));
        }
    }
}

TEST(CollisionLoadTextureWithMask, SecondPictureReplacesTheFirstOnesMask)
{
    const testing_support::TempDir folder;
    testing_support::writeSolidImage(folder.file("clear.png"), 6, 6, sf::Color::Transparent);
    testing_support::writeSolidImage(folder.file("solid.png"), 6, 6, sf::Color::White);
    sf::Texture& texture = keptTexture();
    const sf::Sprite other = freshSprite(plainPicture(6, 6, 255), {1.f, 1.f});
    const std::size_t before = storedMaskCount();

    ASSERT_TRUE(Collision::loadTextureWithMask(texture, folder.file("clear.png")));
    EXPECT_FALSE(overlapsBothWays(sf::Sprite(texture), other, 0));
    // Two masks: one stored by the load and one for `other`'s fresh texture.
    EXPECT_EQ(storedMaskCount() - before, 2u);

    ASSERT_TRUE(Collision::loadTextureWithMask(texture, folder.file("solid.png")));
    EXPECT_TRUE(overlapsBothWays(sf::Sprite(texture), other, 0));
    // Still two, while the answer turns to true: the second load replaced the same texture's mask
    // rather than adding one, and the new mask is the one used.
    EXPECT_EQ(storedMaskCount() - before, 2u);
}

struct SpriteShape
{
    sf::Vector2i size; ///< texture rectangle, texels
    sf::Vector2f position;
    float rotation; ///< degrees
    sf::Vector2f scale;
};

// These tests read only rectangles and transforms, so the sprites need no texture.
sf::Sprite spriteShaped(const SpriteShape& shape)
{
    sf::Sprite sprite;
    // The rectangle alone gives the sprite its local size; SFML computes bounds and transforms
    // from it with no texture set.
    sprite.setTextureRect(sf::IntRect(0, 0, shape.size.x, shape.size.y));
    sprite.setPosition(shape.position);
    sprite.setRotation(shape.rotation);
    sprite.setScale(shape.scale);
    return sprite;
}

// The expected answers of circlesOverlap and boxesOverlap, each checked in both orders.
struct CoarseOverlapCase
{
    const char* id;
    SpriteShape a;
    SpriteShape b;
    bool circles;
    bool boxes;
};

void PrintTo(const CoarseOverlapCase& testCase, std::ostream* out)
{
    *out << testCase.id;
}

const sf::Vector2f unscaled(1.f, 1.f);

// Touching counts as overlap for both checks: edges meeting at x 10 must overlap, while a
// half-pixel gap at 10.5 must not. A sprite wholly inside the other counts too. Scaled by two, A
// reaches x 20, so B at 19 overlaps it.
const CoarseOverlapCase coarseOverlapCases[] = {
    {"SharedEdgeTouches", {{10, 10}, {0.f, 0.f}, 0.f, unscaled}, {{10, 10}, {10.f, 0.f}, 0.f, unscaled}, true, true},
    {"HalfAPixelApart", {{10, 10}, {0.f, 0.f}, 0.f, unscaled}, {{10, 10}, {10.5f, 0.f}, 0.f, unscaled}, false, false},
    {"OneInsideTheOther", {{20, 20}, {0.f, 0.f}, 0.f, unscaled}, {{4, 4}, {8.f, 8.f}, 0.f, unscaled}, true, true},
    {"BothRotatedBoundsOverlapButBoxesDoNot",
     {{10, 10}, {0.f, 0.f}, 45.f, unscaled},
     {{10, 10}, {12.f, 12.f}, 45.f, unscaled},
     false,
     false},
    // Upright x and y both overlap; only the rotated box's diagonal separates them.
    {"OnlyTheRotatedBoxsAxesSeparate",
     {{10, 10}, {0.f, 0.f}, 0.f, unscaled},
     {{10, 10}, {12.f, 9.f}, 45.f, unscaled},
     false,
     false},
    {"RotatedCornerReachesIntoAnUprightBox",
     {{10, 10}, {0.f, 0.f}, 45.f, unscaled},
     {{10, 10}, {5.f, 5.f}, 0.f, unscaled},
     false,
     true},
    {"ScaleReachesFurther",
     {{10, 10}, {0.f, 0.f}, 0.f, {2.f, 2.f}},
     {{10, 10}, {19.f, 0.f}, 0.f, unscaled},
     true,
     true},
    // Radius (-10 + 20) / 4 = 2.5, so the circles stop 2.5 short of each other.
    {"MirroredWidthShrinksTheRadius",
     {{10, 20}, {10.f, 0.f}, 0.f, {-1.f, 1.f}},
     {{10, 10}, {10.f, 5.f}, 0.f, unscaled},
     false,
     true},
};

class CollisionCoarseOverlap : public testing::TestWithParam<CoarseOverlapCase>
{
};

TEST_P(CollisionCoarseOverlap, CirclesAndBoxes)
{
    const CoarseOverlapCase& testCase = GetParam();
    const sf::Sprite a = spriteShaped(testCase.a);
    const sf::Sprite b = spriteShaped(testCase.b);

    // Each check is asked in both orders, since a one-sided test could pass in one order only.
    EXPECT_EQ(Collision::circlesOverlap(a, b), testCase.circles);
    EXPECT_EQ(Collision::circlesOverlap(b, a), testCase.circles);
    EXPECT_EQ(Collision::boxesOverlap(a, b), testCase.boxes);
    EXPECT_EQ(Collision::boxesOverlap(b, a), testCase.boxes);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollisionCoarseOverlap, testing::ValuesIn(coarseOverlapCases),
                         [](const testing::TestParamInfo<CoarseOverlapCase>& param) { return param.param.id; });

TEST(CollisionCoarseOverlap, BoundsOfRotatedPairOverlapWhileTheirBoxesDoNot)
{
    // The case above is only worth having if the bounding boxes alone would say yes.
    const sf::Sprite a = spriteShaped({{10, 10}, {0.f, 0.f}, 45.f, unscaled});
    const sf::Sprite b = spriteShaped({{10, 10}, {12.f, 12.f}, 45.f, unscaled});
    // A 10 x 10 square turned 45 degrees about its corner spans x -7.07 to 7.07 and y 0 to 14.14;
    // B's spans x 4.93 to 19.07 and y 12 to 26.14, so the two bounds share a small corner square.
    EXPECT_TRUE(a.getGlobalBounds().intersects(b.getGlobalBounds()));
}

TEST(CollisionSpriteMeasures, SizeKeepsTheScaleSignAndCentreIsTheBoundsCentre)
{
    struct Case
    {
        const char* name;
        SpriteShape shape;
        sf::Vector2f size;
        sf::Vector2f centre;
    };
    // spriteSize is the rectangle times the scale, keeping a negative scale's sign (10 times -1
    // gives -10) and ignoring rotation. The centre is that of the global bounds: a quarter turn
    // about the origin moves a 10 x 20 rectangle to x -20 to 0 and y 0 to 10, so its centre is
    // (-10, 5).
    const Case cases[] = {
        {"mirrored", {{10, 20}, {0.f, 0.f}, 0.f, {-1.f, 1.f}}, {-10.f, 20.f}, {-5.f, 10.f}},
        {"scaled by two", {{10, 20}, {0.f, 0.f}, 0.f, {2.f, 2.f}}, {20.f, 40.f}, {10.f, 20.f}},
        {"rotated a quarter turn", {{10, 20}, {0.f, 0.f}, 90.f, unscaled}, {10.f, 20.f}, {-10.f, 5.f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const sf::Sprite sprite = spriteShaped(c.shape);
        EXPECT_EQ(Collision::spriteSize(sprite), c.size);
        const sf::Vector2f centre = Collision::spriteCentre(sprite);
        // Compared with a tolerance because the rotated corners come from floating-point sine and
        // cosine.
        EXPECT_NEAR(centre.x, c.centre.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.centre.y, 1e-4f);
    }
}
} // namespace
