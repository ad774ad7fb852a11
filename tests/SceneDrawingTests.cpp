#include "Layout.hpp"
#include "AssetTree.hpp"
#include "Scene.hpp"
#include "SceneFixture.hpp"
#include "Files.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"
#include "WindowCapture.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using testing_support::AssetTree;
using testing_support::committedTreeExists;
using testing_support::samePixels;
using testing_support::touchTool;
using testing_support::treeName;
using testing_support::captureWindow;
using testing_support::Pinned;
using testing_support::ScopedWorkingDirectory;
using testing_support::TempDir;

const sf::Color clearColour(0, 0, 0, 0);

// The house below is built of solid pictures, one colour per object, sized so
// that chosen objects overlap: each pixel then names the object drawn last there.
const sf::Color floorColour(40, 40, 40);
const sf::Color wallColour(0, 200, 0);
const sf::Color characterColour(220, 0, 0);   // sheet column 0, row 0
const sf::Color otherFrameColour(110, 0, 0);  // every other frame of the sheet
const sf::Color balloon2Colour(0, 160, 220);  // lista_balao2.png, column 0 (balloons 0, 1)
const sf::Color balloonColour(0, 0, 220);     // lista_balao.png, column 0 (balloons 2, 3, 4)
const sf::Color openBalloonColour(0, 0, 90);  // columns 1 to 4 of both sheets
const sf::Color shadowColour(255, 0, 255);

/// Picture n of the tools, 1 to 11.
sf::Color toolColour(int n)
{
    return sf::Color(240, 240, static_cast<sf::Uint8>(20 * n));
}

struct Furniture
{
    const char* name;
    const char* path;
    unsigned int width; ///< texels
    unsigned int height;
    sf::Color colour;
};

// At their scales: bathtub (80..120, 10..70) under balloon 3 and tool 3, plant
// (725..745, 380..400) under the character's right edge, hose (160..200, 670..690)
// mostly under balloon 2, aquarium (1210..1240, 480..510) under balloon 0.
const Furniture furniture[] = {
    {"bookshelf", Layout::bookshelf.path, 2, 2, {200, 20, 100}},
    {"sofa", Layout::sofa.path, 2, 2, {200, 30, 101}},
    {"fountain", Layout::fountain.path, 2, 2, {200, 40, 102}},
    {"plant", Layout::plant.path, 10, 10, {200, 50, 103}},
    {"gnome", Layout::gnome.path, 2, 2, {200, 60, 104}},
    {"vase", Layout::vase.path, 2, 2, {200, 70, 105}},
    {"kitchen", Layout::kitchen.path, 2, 2, {200, 80, 106}},
    {"bed", Layout::bed.path, 2, 2, {200, 90, 107}},
    {"table", Layout::table.path, 2, 2, {200, 100, 108}},
    {"sink", Layout::sink.path, 2, 2, {200, 110, 109}},
    {"hose", Layout::hose.path, 4, 2, {200, 120, 110}},
    {"bathtub", Layout::bathtub.path, 4, 6, {200, 130, 111}},
    {"aquarium", Layout::aquarium.path, 2, 2, {200, 140, 112}},
    {"fridge", Layout::fridge.path, 2, 2, {200, 150, 113}},
};

sf::Color colourOf(const char* name)
{
    for (const Furniture& piece : furniture)
        if (std::string(piece.name) == name)
            return piece.colour;
    ADD_FAILURE() << "no piece named " << name;
    return sf::Color::Transparent;
}

// Opaque parts of the walls picture, which is otherwise transparent: over the
// character's left part, over the bathtub / balloon 3 / tool 3 stack, and along
// the row where the carried tools stand.
const sf::IntRect wallPieces[] = {
    {610, 350, 40, 80},
    {110, 0, 20, 110},
    {660, 355, 70, 25},
};

void writeHouse(const TempDir& folder)
{
    using testing_support::writeImage;
    using testing_support::writeSolidImage;

    writeSolidImage(folder.file(Layout::floor.path), 1100, 690, floorColour);
    writeImage(folder.file(Layout::walls.path), Layout::windowWidth, Layout::windowHeight, [](unsigned int x, unsigned int y) {
        for (const sf::IntRect& piece : wallPieces)
            if (piece.contains(static_cast<int>(x), static_cast<int>(y)))
                return wallColour;
        return sf::Color::Transparent;
    });
    // 8 x 4 frames of 80 x 40 texels: the character covers (620..740, 360..420).
    writeImage(folder.file(Layout::character.path), 640, 160, [](unsigned int x, unsigned int y) {
        return x < 80 && y < 40 ? characterColour : otherFrameColour;
    });
    // 5 x 1 frames of 20 x 40 texels: 40 x 80 pixels at scale 2.
    writeImage(folder.file(Layout::balloons[0].path), 100, 40,
               [](unsigned int x, unsigned int) { return x < 20 ? balloon2Colour : openBalloonColour; });
    writeImage(folder.file(Layout::balloons[2].path), 100, 40,
               [](unsigned int x, unsigned int) { return x < 20 ? balloonColour : openBalloonColour; });
    for (const Furniture& piece : furniture)
        writeSolidImage(folder.file(piece.path), piece.width, piece.height, piece.colour);
    writeSolidImage(folder.file(Layout::shadowPath), 60, 60, shadowColour);

    // The tools in play are 6 x 6 texels, apart from picture 3 (32 x 10), which
    // reaches over the bathtub and under the walls. The six out of play would
    // show in the top-left corner, on bare floor, if they were ever drawn.
    for (int n = 1; n <= 11; ++n)
    {
        const bool inPlay = n == 1 || n == 3 || n == 8 || n == 9 || n == 11;
        const unsigned int width = !inPlay ? 40 : n == 3 ? 32 : 6;
        const unsigned int height = !inPlay ? 40 : n == 3 ? 10 : 6;
        writeSolidImage(folder.file(toolPicturePath(n)), width, height, toolColour(n));
    }
}

/// A scene built in the fixture house or in the committed tree, with the working
/// directory there for the test's whole run.
class SceneDrawing : public ::testing::TestWithParam<AssetTree>
{
protected:
    static void SetUpTestSuite()
    {
        house = std::make_unique<TempDir>();
        writeHouse(*house);
    }
    static void TearDownTestSuite() { house.reset(); }

    void SetUp() override
    {
        if (GetParam() == AssetTree::Committed)
        {
            ASSERT_TRUE(committedTreeExists()) << "no asset tree under " << testing_support::sourceRoot() / "src";
            inside.emplace(testing_support::sourceRoot());
        }
        else
        {
            inside.emplace(house->path());
        }
        scene.emplace(Layout::windowWidth, Layout::windowHeight);
    }

    void TearDown() override
    {
        scene.reset();
        inside.reset();
    }

    sf::Image renderFrame()
    {
        scene.value()->render();
        return captureWindow(scene.value()->window);
    }

    static std::unique_ptr<TempDir> house;
    std::optional<ScopedWorkingDirectory> inside;
    std::optional<Pinned<Scene>> scene;
};

std::unique_ptr<TempDir> SceneDrawing::house;

using testing_support::Cover;
using testing_support::expectPictureShown;

const Cover nothingOver = [](unsigned int, unsigned int) { return false; };

/// Where the walls picture, drawn at (0, 0), is not fully transparent.
Cover wallsOver(const sf::Image& walls)
{
    return [&walls](unsigned int x, unsigned int y) { return walls.getPixel(x, y).a != 0; };
}

/// Pixels that differ between two frames, outside every rectangle in `allowed`.
int changesOutside(const sf::Image& before, const sf::Image& after, const std::vector<sf::IntRect>& allowed)
{
    int changed = 0;
    for (unsigned int y = 0; y < before.getSize().y; ++y)
        for (unsigned int x = 0; x < before.getSize().x; ++x)
        {
            if (before.getPixel(x, y) == after.getPixel(x, y))
                continue;
            const bool inside = std::any_of(allowed.begin(), allowed.end(), [x, y](const sf::IntRect& area) {
                return area.contains(static_cast<int>(x), static_cast<int>(y));
            });
            changed += inside ? 0 : 1;
        }
    return changed;
}

int countColour(const sf::Image& frame, sf::Color colour, sf::IntRect area = {0, 0, 1 << 20, 1 << 20})
{
    int count = 0;
    for (unsigned int y = 0; y < frame.getSize().y; ++y)
        for (unsigned int x = 0; x < frame.getSize().x; ++x)
            if (area.contains(static_cast<int>(x), static_cast<int>(y)) && frame.getPixel(x, y) == colour)
                ++count;
    return count;
}

/// A texel of the walls picture in the middle of a 9 x 9 fully opaque block.
std::optional<sf::Vector2u> thickWallTexel(const sf::Image& walls)
{
    const sf::Vector2u size = walls.getSize();
    for (unsigned int y = 4; y + 4 < size.y; ++y)
        for (unsigned int x = 4; x + 4 < size.x; ++x)
        {
            bool solid = true;
            for (unsigned int dy = 0; dy < 9 && solid; ++dy)
                for (unsigned int dx = 0; dx < 9 && solid; ++dx)
                    solid = walls.getPixel(x + dx - 4, y + dy - 4).a == 255;
            if (solid)
                return sf::Vector2u(x, y);
        }
    return std::nullopt;
}

TEST_P(SceneDrawing, ShowsTheWallsOverTheCharacterWhereTheyOverlap)
{
    Scene& world = **scene;
    const sf::Image walls = world.walls.texture.copyToImage();
    const SpriteAnimation& player = world.player;
    const sf::FloatRect character = player.sprite.getGlobalBounds();
    if (GetParam() == AssetTree::Committed)
    {
        // The committed house starts the character in an open room: scroll it onto a wall.
        const std::optional<sf::Vector2u> texel = thickWallTexel(walls);
        ASSERT_TRUE(texel.has_value()) << "the walls have no thick part";
        world.moveWorld({std::round(character.left + character.width / 2.f) - static_cast<float>(texel->x),
                         std::round(character.top + character.height / 2.f) - static_cast<float>(texel->y)});
    }
    const sf::Vector2f wallsAt = world.walls.sprite.getPosition();
    const sf::Image frame = renderFrame();

    // Nothing is drawn after the walls but the carried tools, and none is carried yet.
    EXPECT_GT(expectPictureShown(frame, walls, wallsAt, {1.f, 1.f}, nothingOver, "walls"), 0);

    const auto wallAt = [&walls, wallsAt](unsigned int x, unsigned int y) {
        const float tx = static_cast<float>(x) - wallsAt.x;
        const float ty = static_cast<float>(y) - wallsAt.y;
        if (tx < 0.f || ty < 0.f || tx >= static_cast<float>(walls.getSize().x) || ty >= static_cast<float>(walls.getSize().y))
            return sf::Uint8(0);
        return walls.getPixel(static_cast<unsigned int>(tx), static_cast<unsigned int>(ty)).a;
    };
    // The character stands at (620, 360) at scale 1.5 wherever nothing drawn later lies.
    const Cover laterDraws = [&world, &wallAt](unsigned int x, unsigned int y) {
        const sf::Vector2f centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        bool covered = wallAt(x, y) != 0;
        for (const SpriteAnimation& balloon : world.balloons)
            covered = covered || balloon.sprite.getGlobalBounds().contains(centre);
        for (int index : toolsInPlay)
            covered = covered || world.toolSprites[index].getGlobalBounds().contains(centre);
        return covered;
    };
    sf::Image firstFrame;
    firstFrame.create(player.frameWidth, player.frameHeight);
    firstFrame.copy(player.texture.copyToImage(), 0, 0, player.sprite.getTextureRect());
    EXPECT_GT(expectPictureShown(frame, firstFrame, {620.f, 360.f}, {1.5f, 1.5f}, laterDraws, "character"), 0);

    // Opaque texels of the character that lie under opaque walls, where the walls showed.
    int hidden = 0;
    for (unsigned int ty = 0; ty < player.frameHeight; ++ty)
        for (unsigned int tx = 0; tx < player.frameWidth; ++tx)
        {
            const auto x = static_cast<unsigned int>(620.f + (static_cast<float>(tx) + 0.5f) * 1.5f);
            const auto y = static_cast<unsigned int>(360.f + (static_cast<float>(ty) + 0.5f) * 1.5f);
            hidden += firstFrame.getPixel(tx, ty).a == 255 && wallAt(x, y) == 255 ? 1 : 0;
        }
    EXPECT_GT(hidden, 0) << "the walls overlap the character nowhere";
}

TEST_P(SceneDrawing, ShowsCarriedToolsBesideTheCharacterAtScaleTwoAndLeavesThemInTheHouse)
{
    Scene& world = **scene;
    const sf::Image bare = renderFrame();
    EXPECT_EQ(world.carriedTools.cursor, nullptr) << "an empty list leaves the cursor alone";

    const sf::Image walls = world.walls.texture.copyToImage();
    // Picked up in an order other than the slots', to show the list's order is drawn.
    const int pickedUp[3] = {10, 0, 7};
    const float offsets[3] = {50.f, 75.f, 90.f};
    std::vector<sf::IntRect> carriedAreas;
    for (int count = 1; count <= 3; ++count)
    {
        const int index = pickedUp[count - 1];
        SCOPED_TRACE("after picking up tool " + std::to_string(index));
        ASSERT_TRUE(touchTool(world, index));
        ASSERT_EQ(world.carriedTools.count, count);

        const sf::Vector2u size = world.toolTextures[index].getSize();
        carriedAreas.push_back(sf::IntRect(static_cast<int>(620.f + offsets[count - 1]), 360,
                                           2 * static_cast<int>(size.x), 2 * static_cast<int>(size.y)));
        const sf::Image frame = renderFrame();
        EXPECT_EQ(world.carriedTools.cursor, world.carriedTools.tail) << "the cursor rests on the last node drawn";

        for (int shown = 0; shown < count; ++shown)
        {
            const int tool = pickedUp[shown];
            const sf::Image picture = world.toolTextures[tool].copyToImage();
            const std::string name = "tool " + std::to_string(tool);
            // A copy drawn later may overlap this one.
            const Cover laterCopies = [&carriedAreas, shown](unsigned int x, unsigned int y) {
                return std::any_of(carriedAreas.begin() + shown + 1, carriedAreas.end(), [x, y](const sf::IntRect& area) {
                    return area.contains(static_cast<int>(x), static_cast<int>(y));
                });
            };
            EXPECT_GT(expectPictureShown(frame, picture, {620.f + offsets[shown], 360.f}, {2.f, 2.f}, laterCopies,
                                         name + " carried"),
                      0);
            EXPECT_GT(expectPictureShown(frame, picture, world.toolSprites[tool].getPosition(),
                                         world.toolSprites[tool].getScale(), wallsOver(walls), name + " in the house"),
                      0);
        }
        // Nothing else changes: a larger copy, or one drawn elsewhere, would spill out.
        EXPECT_EQ(changesOutside(bare, frame, carriedAreas), 0);

        // The same scene drawn again gives the same frame: drawing moves nothing.
        EXPECT_TRUE(samePixels(frame, renderFrame()));
    }
}

/// The fourteen pieces in the order they are drawn.
struct Piece
{
    const char* name;
    TexturedSprite Scene::*member;
};
const Piece drawingOrder[] = {
    {"bookshelf", &Scene::bookshelf}, {"sofa", &Scene::sofa},         {"fountain", &Scene::fountain},
    {"gnome", &Scene::gnome},         {"sink", &Scene::sink},         {"hose", &Scene::hose},
    {"bathtub", &Scene::bathtub},     {"aquarium", &Scene::aquarium}, {"bed", &Scene::bed},
    {"fridge", &Scene::fridge},       {"table", &Scene::table},       {"plant", &Scene::plant},
    {"kitchen", &Scene::kitchen},     {"vase", &Scene::vase},
};

TEST_P(SceneDrawing, ShowsEachPieceTexelForTexelAtItsPlaceAndScale)
{
    Scene& world = **scene;
    const sf::Image frame = renderFrame();
    const sf::Image walls = world.walls.texture.copyToImage();

    // What is drawn after the pieces: the character, the balloons and the tools, then the walls.
    std::vector<sf::FloatRect> later = {world.player.sprite.getGlobalBounds()};
    for (const SpriteAnimation& balloon : world.balloons)
        later.push_back(balloon.sprite.getGlobalBounds());
    for (int index : toolsInPlay)
        later.push_back(world.toolSprites[index].getGlobalBounds());
    for (auto piece = std::rbegin(drawingOrder); piece != std::rend(drawingOrder); ++piece)
    {
        const sf::Sprite& sprite = (world.*piece->member).sprite;
        const Cover covered = [&later, &walls](unsigned int x, unsigned int y) {
            const sf::Vector2f centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            return walls.getPixel(x, y).a != 0 || std::any_of(later.begin(), later.end(), [centre](const sf::FloatRect& r) {
                       return r.contains(centre);
                   });
        };
        EXPECT_GT(expectPictureShown(frame, (world.*piece->member).texture.copyToImage(), sprite.getPosition(),
                                     sprite.getScale(), covered, piece->name),
                  0);
        later.push_back(sprite.getGlobalBounds());
    }
}

TEST_P(SceneDrawing, ClearsToTransparentBlackWhereTheFloorIsNot)
{
    // Moving the house right bares a strip of window left of the floor.
    scene.value()->moveWorld({100.f, 0.f});
    const sf::Image frame = renderFrame();
    EXPECT_EQ(countColour(frame, clearColour, {0, 0, 100, 720}), 100 * 720);
}

INSTANTIATE_TEST_SUITE_P(, SceneDrawing, ::testing::Values(AssetTree::Fixture, AssetTree::Committed), treeName);

/// The fixture house alone: exact colours say which object is on top.
class SceneDrawingFixture : public SceneDrawing
{
};

struct Probe
{
    const char* what;
    unsigned int x;
    unsigned int y;
    sf::Color colour;
};

TEST_P(SceneDrawingFixture, DrawsEveryObjectAtItsPlaceInTheFixedOrder)
{
    const sf::Image frame = renderFrame();
    const Probe probes[] = {
        // Each object where nothing lies over it.
        {"floor", 500, 300, floorColour},
        {"floor's last column", 1099, 300, floorColour},
        {"bookshelf", 510, 25, colourOf("bookshelf")},
        {"sofa", 945, 70, colourOf("sofa")},
        {"fountain", 20, 640, colourOf("fountain")},
        {"gnome", 430, 700, colourOf("gnome")},
        {"sink", 310, 20, colourOf("sink")},
        {"hose", 195, 680, colourOf("hose")},
        {"bathtub", 85, 15, colourOf("bathtub")},
        {"aquarium", 1220, 495, colourOf("aquarium")},
        {"bed", 960, 510, colourOf("bed")},
        {"fridge", 960, 240, colourOf("fridge")},
        {"table", 265, 370, colourOf("table")},
        {"plant", 742, 390, colourOf("plant")},
        {"kitchen", 18, 318, colourOf("kitchen")},
        {"vase", 18, 118, colourOf("vase")},
        {"character, column 0 of row 0", 700, 400, characterColour},
        {"balloon 0, left of x 1270", 1238, 520, balloon2Colour},
        {"balloon 1", 60, 670, balloon2Colour},
        {"balloon 2", 170, 700, balloonColour},
        {"balloon 3, above y 100", 100, 85, balloonColour},
        {"balloon 4, left of x 380 and above y 70", 360, 30, balloonColour},
        {"tool 1", 1209, 59, toolColour(1)},
        {"tool 3", 30, 50, toolColour(3)},
        {"tool 8 at scale 2.5", 84, 494, toolColour(8)},
        {"floor just past tool 8", 85, 494, floorColour},
        {"tool 9", 309, 609, toolColour(9)},
        {"tool 11", 1217, 717, toolColour(11)},
        // Later draws cover earlier ones.
        {"character over the plant", 730, 390, characterColour},
        {"balloon 0 over the aquarium", 1235, 495, balloon2Colour},
        {"balloon 2 over the hose", 170, 680, balloonColour},
        {"balloon 3 over the bathtub", 85, 30, balloonColour},
        {"tool 3 over balloon 3 and the bathtub", 100, 50, toolColour(3)},
        {"walls over the character", 630, 390, wallColour},
        {"walls over balloon 3", 115, 85, wallColour},
        {"walls over tool 3, balloon 3 and the bathtub", 115, 50, wallColour},
        {"walls where the carried tools would stand", 670, 360, wallColour},
        // Nothing drawn at all.
        {"right of the floor", 1100, 300, clearColour},
        {"below the floor", 600, 700, clearColour},
        {"bottom-right corner", 1239, 719, clearColour},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(frame.getPixel(probe.x, probe.y), probe.colour) << probe.what << " at (" << probe.x << ", " << probe.y << ")";

    // Mirrored balloons keep their whole picture on the mirrored side.
    EXPECT_EQ(countColour(frame, balloonColour, {340, 0, 40, 70}), 40 * 70) << "balloon 4";
    EXPECT_EQ(countColour(frame, openBalloonColour), 0) << "every balloon shows its first column";
    EXPECT_EQ(countColour(frame, otherFrameColour), 0) << "the character shows its first frame";
}

TEST_P(SceneDrawingFixture, DrawsTheFourteenPiecesInTheirFixedOrderWhereTheyOverlap)
{
    // A staircase on bare floor: piece k reaches from x 300 + 30 k to 900, so the
    // strip where it begins lies under pieces 0 to k alone, and there the one of
    // them drawn last shows. Any two pieces out of order show in some strip.
    Scene& world = **scene;
    for (int k = 0; k < 14; ++k)
    {
        const float left = 300.f + 30.f * static_cast<float>(k);
        testing_support::placeBox((world.*drawingOrder[k].member).sprite, {left, 150.f, 900.f - left, 100.f});
    }
    const sf::Image frame = renderFrame();

    for (int k = 0; k < 14; ++k)
    {
        const unsigned int x = 315u + 30u * static_cast<unsigned int>(k);
        EXPECT_EQ(frame.getPixel(x, 200), colourOf(drawingOrder[k].name))
            << drawingOrder[k].name << " over the pieces before it, at (" << x << ", 200)";
    }
}

TEST_P(SceneDrawingFixture, DrawsBalloonsAndToolsOverTheCharacter)
{
    // As if the house had scrolled them onto the character (620..740, 360..420).
    Scene& world = **scene;
    world.balloons[1].sprite.setPosition(640.f, 380.f);
    world.toolSprites[7].setPosition(690.f, 380.f);
    const sf::Image frame = renderFrame();
    EXPECT_EQ(frame.getPixel(660, 400), balloon2Colour) << "balloon 1 over the character";
    EXPECT_EQ(frame.getPixel(695, 385), toolColour(8)) << "tool 8 over the character";
    EXPECT_EQ(frame.getPixel(720, 410), characterColour) << "the character beside them";
}

TEST_P(SceneDrawingFixture, NeverShowsTheShadowOrTheToolsOutOfPlay)
{
    Scene& world = **scene;
    for (int index : {0, 7, 10})
        ASSERT_TRUE(touchTool(world, index));
    const sf::Image frame = renderFrame();

    EXPECT_EQ(world.shadow.texture.getSize(), sf::Vector2u(60, 60)) << "the shadow's picture is loaded";
    EXPECT_EQ(countColour(frame, shadowColour), 0) << "the shadow";
    for (int index : {1, 3, 4, 5, 6, 9})
    {
        EXPECT_EQ(world.toolTextures[index].getSize(), sf::Vector2u(40, 40)) << "picture " << index + 1 << " is loaded";
        EXPECT_EQ(countColour(frame, toolColour(index + 1)), 0) << "toolSprites[" << index << "]";
    }
    // The top-left corner, where they would lie, is bare floor.
    EXPECT_EQ(countColour(frame, floorColour, {0, 0, 20, 40}), 20 * 40);
}

TEST_P(SceneDrawingFixture, DrawsEachCarriedToolExactlyOnceAtItsPlaceAndInTheHouse)
{
    Scene& world = **scene;
    for (int index : {10, 0, 7})
        ASSERT_TRUE(touchTool(world, index));
    const sf::Image frame = renderFrame();

    struct Carried
    {
        int picture;
        sf::IntRect beside;  ///< 6 x 6 texels at scale 2
        sf::IntRect inHouse; ///< at the tool's own scale
    };
    const Carried carried[] = {
        {11, {670, 360, 12, 12}, {1200, 700, 18, 18}},
        {1, {695, 360, 12, 12}, {1200, 50, 18, 18}},
        {8, {710, 360, 12, 12}, {70, 480, 15, 15}},
    };
    for (const Carried& tool : carried)
    {
        SCOPED_TRACE("picture " + std::to_string(tool.picture));
        const sf::Color colour = toolColour(tool.picture);
        const int besideArea = tool.beside.width * tool.beside.height;
        const int houseArea = tool.inHouse.width * tool.inHouse.height;
        EXPECT_EQ(countColour(frame, colour, tool.beside), besideArea);
        EXPECT_EQ(countColour(frame, colour, tool.inHouse), houseArea);
        EXPECT_EQ(countColour(frame, colour), besideArea + houseArea) << "nowhere else";
    }
    // The walls show between the carried tools, which stand over them.
    EXPECT_EQ(frame.getPixel(690, 365), wallColour);
    EXPECT_EQ(frame.getPixel(708, 365), wallColour);
}

INSTANTIATE_TEST_SUITE_P(, SceneDrawingFixture, ::testing::Values(AssetTree::Fixture), treeName);

TEST(SceneDrawingWithoutAssets, DrawsOnlyTheClearColour)
{
    const TempDir empty;
    const ScopedWorkingDirectory inside(empty.path());
    const Pinned<Scene> scene(Layout::windowWidth, Layout::windowHeight);

    ASSERT_NO_THROW(scene->render());
    EXPECT_EQ(countColour(captureWindow(scene->window), clearColour), Layout::windowWidth * Layout::windowHeight);

    // A font with no face gives every character an empty glyph of no advance, which
    // SFML still draws as one 2 x 2 speck at the pen: that is all the ink there is.
    scene->clearWindow();
    ASSERT_NO_THROW(scene->drawText("Velmora", 32, sf::Color::White, 620.f, 360.f, true));
    scene->window.display();
    EXPECT_GE(countColour(captureWindow(scene->window), clearColour), Layout::windowWidth * Layout::windowHeight - 2 * 2);
}

struct TextCase
{
    const char* what;
    std::string text;
    unsigned int characterSize;
    sf::Color colour;
    sf::Vector2f at;
    bool centred;
};

TEST(SceneDrawingText, PutsInkWhereTheTextStandsCentredAndNot)
{
    ASSERT_TRUE(committedTreeExists());
    const ScopedWorkingDirectory inside(testing_support::sourceRoot());
    const Pinned<Scene> scene(Layout::windowWidth, Layout::windowHeight);
    ASSERT_FALSE(scene->font.getInfo().family.empty()) << "the generated font did not load";

    const TextCase cases[] = {
        {"top-left at its point", "Velmora", 32, sf::Color(255, 128, 0), {100.f, 100.f}, false},
        {"centred on its point", "Velmora", 32, sf::Color(255, 128, 0), {620.f, 360.f}, true},
        {"small, centred", "W", 16, sf::Color(255, 255, 255), {300.f, 500.f}, true},
        {"large, top-left in the corner", "Ag", 64, sf::Color(0, 255, 255), {0.f, 0.f}, false},
    };
    for (const TextCase& line : cases)
    {
        SCOPED_TRACE(line.what);
        scene->clearWindow();
        scene->drawText(line.text, line.characterSize, line.colour, line.at.x, line.at.y, line.centred);
        scene->window.display();
        const sf::Image frame = captureWindow(scene->window);

        // Where SFML lays out the same string at (0, 0), moved to the text's place.
        const sf::FloatRect laidOut = sf::Text(line.text, scene->font, line.characterSize).getGlobalBounds();
        const sf::Vector2f shift = line.centred ? sf::Vector2f(laidOut.width / 2.f, laidOut.height / 2.f)
                                                : sf::Vector2f(0.f, 0.f);
        const sf::FloatRect expected(line.at.x - shift.x + laidOut.left, line.at.y - shift.y + laidOut.top,
                                     laidOut.width, laidOut.height);

        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        int inkPixels = 0, fullPixels = 0, offColour = 0;
        for (unsigned int y = 0; y < frame.getSize().y; ++y)
            for (unsigned int x = 0; x < frame.getSize().x; ++x)
            {
                const sf::Color pixel = frame.getPixel(x, y);
                if (pixel == clearColour)
                    continue;
                ++inkPixels;
                left = std::min(left, static_cast<int>(x));
                top = std::min(top, static_cast<int>(y));
                right = std::max(right, static_cast<int>(x) + 1);
                bottom = std::max(bottom, static_cast<int>(y) + 1);
                fullPixels += pixel == line.colour ? 1 : 0;
                // Over transparent black, partial ink is the colour scaled by its coverage.
                offColour += std::abs(pixel.r * 255 - line.colour.r * pixel.a) > 255 * 2 ||
                                     std::abs(pixel.g * 255 - line.colour.g * pixel.a) > 255 * 2 ||
                                     std::abs(pixel.b * 255 - line.colour.b * pixel.a) > 255 * 2
                                 ? 1
                                 : 0;
            }
        ASSERT_GT(inkPixels, 0);
        EXPECT_GT(fullPixels, 0) << "some pixels carry the full colour";
        EXPECT_EQ(offColour, 0) << "ink of another colour";
        const float slack = 1.f;
        EXPECT_NEAR(static_cast<float>(left), expected.left, slack);
        EXPECT_NEAR(static_cast<float>(top), expected.top, slack);
        EXPECT_NEAR(static_cast<float>(right), expected.left + expected.width, slack);
        EXPECT_NEAR(static_cast<float>(bottom), expected.top + expected.height, slack);
    }
}
} // namespace
