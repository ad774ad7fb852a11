/*
 * Tests how the scene decides contact with furniture, walls and tools, using a fixture that writes
 * small pictures before it builds the scene. Each test builds a scene and moves every obstacle and
 * tool sprite away with parkEverything. It then places chosen sprites with placeBox over or beside
 * the character's fixed bounds and checks hitsFurniture, hitsTool or stepPlayer. The pieces table
 * gives each obstacle's name, its Scene member pointer, its picture path and whether it is
 * expected to collide by texels rather than by bounds. The tool tests read the collected flags and
 * the carriedTools list, whose count the tests expect to stop at three.
 */
#include "Collision.hpp"
#include "Game.hpp"
#include "Layout.hpp"
#include "Scene.hpp"
#include "SceneFixture.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using testing_support::fixtureCharacterBounds;
using testing_support::park;
using testing_support::Pinned;
using testing_support::placeBox;
using testing_support::SceneFixture;
using testing_support::stepDistance;

// One row of the obstacle table. Because member is a pointer to a Scene member, the same loop
// reaches any piece through scene.*member.
struct Piece
{
    const char* name;
    // Applied as (scene.*member).sprite, so each listed piece must be a TexturedSprite member of
    // Scene.
    TexturedSprite Scene::*member;
    const char* picture;
    // True for the hose and the walls only: for them the tests expect contact where an opaque
    // texel covers the character, and for every other piece contact anywhere inside its bounds.
    bool pixelExact;
};

// Row order matters. The fixed-order test expects hitsFurniture to visit the pieces in this order.
// The tool-with-obstacle suite picks rows 0, 10 and 14 (bookshelf, hose, walls) by index, so
// inserting a row changes what it tests.
const Piece pieces[] = {
    {"bookshelf", &Scene::bookshelf, Layout::bookshelf.path, false},
    {"kitchen", &Scene::kitchen, Layout::kitchen.path, false},
    {"bed", &Scene::bed, Layout::bed.path, false},
    {"table", &Scene::table, Layout::table.path, false},
    {"vase", &Scene::vase, Layout::vase.path, false},
    {"sofa", &Scene::sofa, Layout::sofa.path, false},
    {"fountain", &Scene::fountain, Layout::fountain.path, false},
    {"gnome", &Scene::gnome, Layout::gnome.path, false},
    {"sink", &Scene::sink, Layout::sink.path, false},
    {"plant", &Scene::plant, Layout::plant.path, false},
    {"hose", &Scene::hose, Layout::hose.path, true},
    {"bathtub", &Scene::bathtub, Layout::bathtub.path, false},
    {"aquarium", &Scene::aquarium, Layout::aquarium.path, false},
    {"fridge", &Scene::fridge, Layout::fridge.path, false},
    {"walls", &Scene::walls, Layout::walls.path, true},
};

// googletest calls this to print a Piece parameter by its name instead of its raw bytes.
void PrintTo(const Piece& piece, std::ostream* out)
{
    *out << piece.name;
}

std::string pieceName(const testing::TestParamInfo<Piece>& param)
{
    // Becomes the suffix of each parameterized test's name, so every name in the table must be a
    // valid identifier.
    return param.param.name;
}

/// A box wider than the character, centred on it vertically, from `left`.
sf::FloatRect across(float left, float width)
{
    // The box reaches 20 pixels above and below the character, so it always overlaps vertically
    // and only left and width decide contact.
    return {left, fixtureCharacterBounds.top - 20.f, width, fixtureCharacterBounds.height + 40.f};
}

/// Covers the character with a wide box.
const sf::FloatRect overTheCharacter = across(600.f, 64.f);

// The tests rely on this to start from no contact. Floor, shadow and balloons are not moved, and
// the tests expect them never to count as obstacles.
void parkEverything(Scene& scene)
{
    for (const Piece& piece : pieces)
        park((scene.*piece.member).sprite);
    for (sf::Sprite& tool : scene.toolSprites)
        park(tool);
}

/// Every obstacle picture three texels wide: opaque, alpha 0, alpha 1.
void addStripedPieces(SceneFixture& tree)
{
    // Indexed by texel column x: column 0 is opaque, column 1 has alpha 0, column 2 has alpha 1.
    // Stretched to 300 pixels, each column is 100 pixels wide.
    const sf::Uint8 alphas[3] = {255, 0, 1};
    for (const Piece& piece : pieces)
        tree.addPicture(piece.picture, 3, 1, [&](unsigned int x, unsigned int) {
            return sf::Color(200, 120, 40, alphas[x]);
        });
}

// Writes one solid picture for each tool number from 1 to 11. Because toolPicturePath is given
// index + 1, toolTextures[k] reads picture k + 1.
void addTools(SceneFixture& tree)
{
    for (int index = 0; index < 11; ++index)
        tree.addSolidPicture(toolPicturePath(index + 1));
}

// Furniture and walls

TEST(SceneObstacleHitsFurniture, EveryPieceBlocksOnItsBoundsAndTheHoseAndWallsOnlyWhereNotTransparent)
{
    SceneFixture tree;
    addStripedPieces(tree);
    auto scene = tree.buildScene();
    parkEverything(*scene);
    // Guards the baseline. If a parked sprite still touched the character, every expectation below
    // would pass or fail for the wrong reason.
    ASSERT_FALSE(scene->hitsFurniture());

    // Each row gives what a bounds test and what a texel test should report. With across(400, 300)
    // the columns span 400–500, 500–600 and 600–700, so the character (x 620 to 644) lies on
    // column 2. That column has alpha 1, which still counts as contact. across(644, 300) starts
    // exactly at the right edge, so touching edges are no contact.
    struct Placement
    {
        const char* what;
        sf::FloatRect bounds;
        bool boxTouches;
        bool pixelTouches;
    };
    // Texels 100 pixels wide; the character spans x 620 to 644.
    const Placement placements[] = {
        {"opaque texel over the character", across(600.f, 300.f), true, true},
        {"alpha-1 texel over the character", across(400.f, 300.f), true, true},
        {"alpha-0 texel over the character", across(500.f, 300.f), true, false},
        {"bounds begin at the character's right edge", across(644.f, 300.f), false, false},
        {"bounds end at the character's left edge", across(320.f, 300.f), false, false},
        {"bounds begin at the character's bottom edge", {600.f, 384.f, 300.f, 40.f}, false, false},
    };
    for (const Piece& piece : pieces)
    {
        sf::Sprite& sprite = ((*scene).*piece.member).sprite;
        for (const Placement& placement : placements)
        {
            SCOPED_TRACE(std::string(piece.name) + ", " + placement.what);
            placeBox(sprite, placement.bounds);
            // Chooses the column by kind: the hose and walls are judged by texels, the others by
            // their box.
            EXPECT_EQ(piece.pixelExact ? placement.pixelTouches : placement.boxTouches, scene->hitsFurniture());
        }
        // Parked before the next piece, so each piece is the only obstacle near the character.
        park(sprite);
    }
}

TEST(SceneObstacleHitsFurniture, TestsThePiecesInTheirFixedOrderAndTheWallsLast)
{
    // Only a pixel test leaves a trace: the alpha masks it builds, the character's
    // and its piece's. So the hose and the walls lie over the character with a
    // transparent texel, which each pixel test reaches and finds no contact in,
    // and at most one piece boxes the character: the test stops there.
    struct Case
    {
        const char* touched; ///< a piece tested by its box, or none
        std::size_t masks;   ///< masks built: the hose's test runs before it, or not
        bool contact;
    };
    // Tracing the expected counts: the ten pieces before the hose in table order stop the search
    // before any texel test, so 0 masks. Bathtub, aquarium and fridge come after the hose, so the
    // hose's test has already built 2. With no piece, the walls' test adds only 1 more, for 3.
    const Case cases[] = {
        {"bookshelf", 0, true}, {"kitchen", 0, true}, {"bed", 0, true},      {"table", 0, true},
        {"vase", 0, true},      {"sofa", 0, true},    {"fountain", 0, true}, {"gnome", 0, true},
        {"sink", 0, true},      {"plant", 0, true},   {"bathtub", 2, true},  {"aquarium", 2, true},
        {"fridge", 2, true},    {nullptr, 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.touched ? c.touched : "no piece, only the hose's and the walls' clear texels");
        // A fresh fixture and scene for each case, so a piece placed by the previous case cannot
        // still be touching.
        SceneFixture tree;
        addStripedPieces(tree);
        auto scene = tree.buildScene();
        parkEverything(*scene);
        // across(500, 300) puts the alpha-0 column over the character, so the hose's and the
        // walls' texel tests run and find nothing.
        placeBox(scene->hose.sprite, across(500.f, 300.f));
        placeBox(scene->walls.sprite, across(500.f, 300.f));
        for (const Piece& piece : pieces)
            if (c.touched && std::string(piece.name) == c.touched)
                placeBox(((*scene).*piece.member).sprite, overTheCharacter);

        // Measured as a difference because storedMaskCount is a static count that earlier scenes
        // and tests have already raised.
        const std::size_t before = Collision::storedMaskCount();
        EXPECT_EQ(scene->hitsFurniture(), c.contact);
        EXPECT_EQ(Collision::storedMaskCount() - before, c.masks);
    }
}

TEST(SceneObstacleHitsFurniture, FloorShadowBalloonsAndToolsAreNotFurniture)
{
    SceneFixture tree;
    addStripedPieces(tree);
    addTools(tree);
    tree.addSolidPicture(Layout::floor.path);
    tree.addSolidPicture(Layout::shadowPath);
    auto scene = tree.buildScene();
    parkEverything(*scene);

    // Every one of these is placed over the character in turn. A true from hitsFurniture would
    // mean a non-obstacle was treated as one.
    std::vector<std::pair<std::string, sf::Sprite*>> others = {
        {"floor", &scene->floor.sprite},
        {"shadow", &scene->shadow.sprite},
    };
    for (int k = 0; k < 5; ++k)
        others.push_back({"balloon " + std::to_string(k), &scene->balloons[k].sprite});
    for (int k = 0; k < 11; ++k)
        others.push_back({"tool sprite " + std::to_string(k), &scene->toolSprites[k]});
    for (auto& [name, sprite] : others)
    {
        SCOPED_TRACE(name);
        placeBox(*sprite, overTheCharacter);
        // Confirms the placement really overlaps, so a false from hitsFurniture comes from the
        // kind of sprite and not from a missed placement.
        ASSERT_TRUE(scene->player.intersects(*sprite));
        EXPECT_FALSE(scene->hitsFurniture());
        park(*sprite);
    }
}

TEST(SceneObstacleHitsFurniture, ATransparentGapInTheHoseLetsTheCharacterStandInsideItsBoundsWhileItsBalloonOpens)
{
    SceneFixture tree;
    // Eight texels by four at scale 10: the left half transparent, the right half opaque.
    tree.addPicture(Layout::hose.path, 8, 4, [](unsigned int x, unsigned int) {
        // At scale 10 the hose is 80 by 40 pixels: x + 0 to x + 40 is clear and x + 40 to x + 80
        // is opaque.
        return x < 4 ? sf::Color::Transparent : sf::Color::Green;
    });
    auto scene = tree.buildScene();
    ASSERT_EQ(sf::Vector2f(10.f, 10.f), scene->hose.sprite.getScale());
    // The left edge starts 6 pixels right of the character's right edge (644). At about 3.333
    // pixels a step, the box first overlaps on the second step.
    scene->hose.sprite.setPosition(650.f, 350.f);

    auto walkRight = [&] {
        const float before = scene->floor.sprite.getPosition().x;
        scene->stepPlayer(RowRight, fixedStep);
        scene->updateBalloons(fixedStep);
        // Movement is read from the floor sprite's position: a step counts as free when it
        // changed.
        return scene->floor.sprite.getPosition().x != before;
    };

    // Twelve free steps bring the hose's left edge to 610: the character stands wholly inside its bounds.
    for (int step = 1; step <= 12; ++step)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_TRUE(walkRight());
    }
    const sf::FloatRect hose = scene->hose.sprite.getGlobalBounds();
    const sf::FloatRect character = scene->player.sprite.getGlobalBounds();
    EXPECT_LT(hose.left, character.left);
    EXPECT_GT(hose.left + hose.width, character.left + character.width);
    EXPECT_LT(hose.top, character.top);
    EXPECT_GT(hose.top + hose.height, character.top + character.height);
    EXPECT_FALSE(scene->hitsFurniture());
    EXPECT_EQ(NoDirection, scene->player.blockedDirection);
    // Touched since the second step: eleven updates, so the balloon shows its first opening column.
    EXPECT_EQ(1, scene->balloons[2].frame);
    EXPECT_EQ(1, testing_support::shownColumn(scene->balloons[2]));

    // Walking on, the opaque half stops the character.
    int freeSteps = 0;
    // Twenty more attempted steps. Once the opaque half reaches the character, walkRight returns
    // false, so fewer than ten of them are expected to move.
    for (int step = 0; step < 20; ++step)
        freeSteps += walkRight() ? 1 : 0;
    EXPECT_LT(freeSteps, 10);
    EXPECT_EQ(DirectionRight, scene->player.blockedDirection);
    // The opaque half starts 4 texels × 10 = 40 pixels right of the hose's position.
    const float opaqueLeft = scene->hose.sprite.getPosition().x + 40.f;
    EXPECT_LT(opaqueLeft, character.left + character.width);
    // The stop must come within two steps of the opaque edge: past the character's right edge, but
    // by less than two step distances.
    EXPECT_GT(opaqueLeft, character.left + character.width - 2.f * stepDistance());
    EXPECT_TRUE(scene->hitsFurniture());
}

// Tools

struct ToolsFixture
{
    // Tool pictures and striped obstacle pictures are written before buildScene, which each tool
    // test calls on the tree.
    ToolsFixture()
    {
        addTools(tree);
        addStripedPieces(tree);
    }
    SceneFixture tree;
};

// The parameter is a slot from 0 to 4. toolsInPlay maps it to the index of the tool sprite used in
// play.
class SceneObstacleToolSlot : public testing::TestWithParam<int>
{
};

TEST_P(SceneObstacleToolSlot, FirstTouchPicksUpACopyAndBlocksLaterTouchesOnlyBlock)
{
    const int slot = GetParam();
    const int index = toolsInPlay[slot];
    ToolsFixture fixture;
    auto scene = fixture.tree.buildScene();
    parkEverything(*scene);
    sf::Sprite& tool = scene->toolSprites[index];
    placeBox(tool, overTheCharacter);

    // The first touch is expected to set only collected[slot] and to add one carried copy.
    EXPECT_TRUE(scene->hitsTool());
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(k == slot, scene->collected[k]) << "flag " << k;
    ASSERT_EQ(1, scene->carriedTools.count);
    const sf::Sprite& copy = scene->carriedTools.head->sprite;
    // The copy is a separate sprite that shares the scene's tool texture and matches the
    // original's rect, position and scale.
    EXPECT_EQ(&scene->toolTextures[index], copy.getTexture());
    EXPECT_EQ(tool.getTextureRect(), copy.getTextureRect());
    EXPECT_EQ(tool.getPosition(), copy.getPosition());
    EXPECT_EQ(tool.getScale(), copy.getScale());
    // The tool itself stays where it lay.
    EXPECT_EQ(sf::Vector2f(overTheCharacter.left, overTheCharacter.top), tool.getPosition());

    // Later touches still report contact, but the list keeps its single node, so head and tail
    // coincide.
    for (int touch = 0; touch < 3; ++touch)
        EXPECT_TRUE(scene->hitsTool());
    EXPECT_EQ(1, scene->carriedTools.count);
    EXPECT_EQ(scene->carriedTools.head, scene->carriedTools.tail);
}

INSTANTIATE_TEST_SUITE_P(Slots, SceneObstacleToolSlot, testing::Range(0, 5));

// Indices 1, 3, 4, 5, 6 and 9 are not in toolsInPlay. Even placed over the character, they are
// expected to be ignored and add nothing to the list.
TEST(SceneObstacleHitsTool, TheSixToolsOutOfPlayAreNeverTouched)
{
    ToolsFixture fixture;
    auto scene = fixture.tree.buildScene();
    parkEverything(*scene);
    for (int index : {1, 3, 4, 5, 6, 9})
    {
        SCOPED_TRACE("tool sprite " + std::to_string(index));
        placeBox(scene->toolSprites[index], overTheCharacter);
        EXPECT_FALSE(scene->hitsTool());
        park(scene->toolSprites[index]);
    }
    EXPECT_EQ(0, scene->carriedTools.count);
}

TEST(SceneObstacleHitsTool, ABoxOnlyTouchingAlongAnEdgeIsNoContact)
{
    ToolsFixture fixture;
    auto scene = fixture.tree.buildScene();
    parkEverything(*scene);
    // The box starts exactly at the character's right edge (x 644) and shares only that line.
    placeBox(scene->toolSprites[0], across(644.f, 30.f));
    EXPECT_FALSE(scene->hitsTool());
    EXPECT_FALSE(scene->collected[0]);
}

TEST(SceneObstacleHitsTool, WalkingIntoAToolPicksItUpAndIsRefusedLikeFurniture)
{
    ToolsFixture fixture;
    auto scene = fixture.tree.buildScene();
    parkEverything(*scene);
    // Tool 7 is slot 2. A 5-pixel gap: step 1 leaves about 1.7 pixels and step 2 overlaps by about
    // 1.7 pixels. Both steps move, and step 3 is refused and picks the tool up.
    placeBox(scene->toolSprites[7], across(649.f, 30.f));

    std::vector<int> moved;
    for (int step = 1; step <= 10; ++step)
    {
        const float before = scene->floor.sprite.getPosition().x;
        scene->stepPlayer(RowRight, fixedStep);
        if (scene->floor.sprite.getPosition().x != before)
            moved.push_back(step);
        EXPECT_EQ(step >= 3, scene->collected[2]) << "step " << step;
    }
    EXPECT_EQ((std::vector<int>{1, 2}), moved);
    EXPECT_EQ(1, scene->carriedTools.count);
    EXPECT_EQ(DirectionRight, scene->player.blockedDirection);
}

class SceneObstacleToolWithObstacle : public testing::TestWithParam<Piece>
{
};

// The tool and an opaque texel of the obstacle both cover the character. The first step must take
// nothing, and after the obstacle is parked the next step must take the tool.
TEST_P(SceneObstacleToolWithObstacle, AToolTouchedTogetherWithAnObstacleIsNotTaken)
{
    ToolsFixture fixture;
    auto scene = fixture.tree.buildScene();
    parkEverything(*scene);
    placeBox(scene->toolSprites[0], overTheCharacter);
    sf::Sprite& obstacle = ((*scene).*GetParam().member).sprite;
    placeBox(obstacle, across(600.f, 300.f)); // its opaque texel

    scene->stepPlayer(RowRight, fixedStep);
    EXPECT_FALSE(scene->collected[0]);
    EXPECT_EQ(0, scene->carriedTools.count);

    park(obstacle);
    scene->stepPlayer(RowRight, fixedStep);
    EXPECT_TRUE(scene->collected[0]);
    EXPECT_EQ(1, scene->carriedTools.count);
}

// Bookshelf, hose and walls: one piece tested by its box and both tested by texels.
INSTANTIATE_TEST_SUITE_P(Obstacles, SceneObstacleToolWithObstacle, testing::Values(pieces[0], pieces[10], pieces[14]),
                         pieceName);

// Slots 1 and 3 touch together. Each call picks up only the lower slot, and slot 3 is reached only
// once slot 1's tool is parked.
TEST(SceneObstacleHitsTool, TwoToolsTouchedAtOncePickUpOnlyTheEarlierSlot)
{
    ToolsFixture fixture;
    auto scene = fixture.tree.buildScene();
    parkEverything(*scene);
    placeBox(scene->toolSprites[toolsInPlay[1]], overTheCharacter);
    placeBox(scene->toolSprites[toolsInPlay[3]], overTheCharacter);

    for (int touch = 0; touch < 3; ++touch)
        EXPECT_TRUE(scene->hitsTool());
    EXPECT_TRUE(scene->collected[1]);
    EXPECT_FALSE(scene->collected[3]) << "never reached while slot 1 is touched";
    EXPECT_EQ(1, scene->carriedTools.count);

    park(scene->toolSprites[toolsInPlay[1]]);
    EXPECT_TRUE(scene->hitsTool());
    EXPECT_TRUE(scene->collected[3]);
    EXPECT_EQ(2, scene->carriedTools.count);
}

// The slots are visited in the order 4, 2, 3, 0, 1. After each pick-up the count is min(n + 1, 3),
// so the fourth and fifth set their flags but add no node.
TEST(SceneObstacleHitsTool, TheFourthAndFifthPickUpsSetTheirFlagButAreNotCarried)
{
    ToolsFixture fixture;
    auto scene = fixture.tree.buildScene();
    parkEverything(*scene);

    // Picked up from the last slot to the first, so the carried ones are not simply slots 0 to 2.
    const int order[5] = {4, 2, 3, 0, 1};
    for (int n = 0; n < 5; ++n)
    {
        const int slot = order[n];
        SCOPED_TRACE("pick-up " + std::to_string(n + 1) + ", slot " + std::to_string(slot));
        sf::Sprite& tool = scene->toolSprites[toolsInPlay[slot]];
        placeBox(tool, overTheCharacter);
        EXPECT_TRUE(scene->hitsTool());
        EXPECT_TRUE(scene->collected[slot]);
        EXPECT_EQ(std::min(n + 1, 3), scene->carriedTools.count);
        park(tool);
    }
    std::vector<const sf::Texture*> carried;
    // Walks from head to tail: the copies are expected in pick-up order, slots 4, 2, 3.
    for (const SpriteNode* node = scene->carriedTools.head; node != nullptr; node = node->next)
        carried.push_back(node->sprite.getTexture());
    const std::vector<const sf::Texture*> firstThree = {&scene->toolTextures[toolsInPlay[4]],
                                                        &scene->toolTextures[toolsInPlay[2]],
                                                        &scene->toolTextures[toolsInPlay[3]]};
    EXPECT_EQ(firstThree, carried);

    // Touching the fourth again adds nothing.
    placeBox(scene->toolSprites[toolsInPlay[0]], overTheCharacter);
    // The flag for slot 0 is already set, so touching that tool again must not add to the full
    // list.
    EXPECT_TRUE(scene->hitsTool());
    EXPECT_EQ(3, scene->carriedTools.count);
}

TEST(SceneObstacleHitsTool, AStepStoppedByTheScrollBoundStillPicksUpATool)
{
    ToolsFixture fixture;
    auto scene = fixture.tree.buildScene();
    parkEverything(*scene);
    // With the floor at −700, the step is expected to be stopped by the scroll bound, yet the tool
    // touch is still handled.
    scene->floor.sprite.setPosition(-700.f, 0.f);
    placeBox(scene->toolSprites[toolsInPlay[2]], overTheCharacter);

    scene->stepPlayer(RowRight, fixedStep);
    EXPECT_EQ(sf::Vector2f(-700.f, 0.f), scene->floor.sprite.getPosition());
    EXPECT_TRUE(scene->collected[2]);
    EXPECT_EQ(1, scene->carriedTools.count);
}
} // namespace
