#include "Layout.hpp"
#include "Game.hpp"
#include "Scene.hpp"
#include "SceneFixture.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"
#include "WindowCapture.hpp"

#include <SFML/System/Vector2.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// Walks the committed house from the start to every tool and every water
// object, the way Game::update drives the scene: one movement step for the
// held key, then the balloons. Each route walks freely (every step scrolls)
// up to the final contact, so a wall or a piece of furniture moved into the
// way shows up here as the step where the walk got stuck.
namespace
{
using testing_support::Pinned;
using testing_support::shownColumn;

struct Leg
{
    char key;
    int steps;
};

struct Route
{
    const char* target;
    bool tool; ///< a tool to pick up, else a water object whose balloon opens
    int slot;  ///< tool slot, or water object (0 aquarium, 1 fountain, 2 hose, 3 bathtub, 4 sink)
    std::vector<Leg> legs;
};

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.target;
}

std::string routeName(const testing::TestParamInfo<Route>& param)
{
    return param.param.target;
}

int rowOf(char key)
{
    switch (key)
    {
        case 'S': return RowDown;
        case 'W': return RowUp;
        case 'A': return RowLeft;
        default: return RowRight;
    }
}

// The character starts in the living room with its top-left corner on house
// pixel (620, 360); one step is 3.3332 pixels. The comments give where each
// leg ends, in house pixels. Tool routes end with the step that touches the
// tool and one more, refused, that picks it up.
const Route routes[] = {
    {"tool1", true, 0,
     {{'W', 71},   // up the living room to (620, 123)
      {'D', 159},  // east under the sofa to (1150, 123)
      {'W', 8},    // up beside the sofa to (1150, 97)
      {'D', 2}}},  // into the tool at (1200, 50)
    {"tool3", true, 1,
     {{'W', 81},   // up to (620, 90), level with the bathroom door
      {'A', 166},  // west through the bathroom door to (67, 90)
      {'W', 2}}},  // into the tool at (20, 40)
    {"tool8", true, 2,
     {{'W', 16},   // up to (620, 307), level with the kitchen door
      {'A', 154},  // west through the kitchen door to (107, 307)
      {'S', 39}}}, // down past the counter into the tool at (70, 480)
    {"tool9", true, 3,
     {{'S', 70},   // down the hall and through the garden door to (620, 593)
      {'A', 83}}}, // west along the garden into the tool at (300, 600)
    {"tool11", true, 4,
     {{'W', 10},   // up to (620, 327)
      {'D', 152},  // east under the fridge to (1127, 327)
      {'S', 98},   // down through the bedroom door to (1127, 653)
      {'D', 9}}},  // into the tool at (1200, 700)
    {"aquarium", false, 0,
     {{'W', 10},   // up to (620, 327)
      {'D', 152},  // east under the fridge to (1127, 327)
      {'S', 38},   // down through the bedroom door to (1127, 453)
      {'D', 11}}}, // into the aquarium at (1210, 480)
    {"fountain", false, 1,
     {{'W', 16},   // up to (620, 307), level with the kitchen door
      {'A', 140},  // west through the kitchen door to (153, 307)
      {'S', 86},   // down the kitchen and through its garden door to (153, 593)
      {'A', 8}}},  // into the fountain at (10, 630)
    {"hose", false, 2,
     {{'S', 83},   // down through the garden door to (620, 637)
      {'A', 80},   // west above the gnome to (353, 637)
      {'S', 5},    // down below the tool at (300, 600) to (353, 653)
      {'A', 29}}}, // into the hose at (160, 670)
    {"bathtub", false, 3,
     {{'W', 84},   // up under the bookshelf to (620, 80)
      {'A', 115},  // west through the bathroom door to (237, 80)
      {'W', 7}}},  // up into the bathtub at (80, 10)
    {"sink", false, 4,
     {{'W', 86},   // up under the bookshelf to (620, 73)
      {'A', 79},   // west through the bathroom door to (357, 73)
      {'W', 5}}},  // into the sink at (300, 10)
};

/// Walks the route on the committed house as Game::update drives the scene; a
/// step that got stuck, or a pick-up step that moved, fails the test there.
void walk(Scene& scene, const Route& route)
{
    int legsLeft = static_cast<int>(route.legs.size());
    for (const Leg& leg : route.legs)
    {
        --legsLeft;
        for (int step = 1; step <= leg.steps; ++step)
        {
            const sf::Vector2f before = scene.floor.sprite.getPosition();
            scene.stepPlayer(rowOf(leg.key), fixedStep);
            scene.updateBalloons(fixedStep);
            const bool pickUp = route.tool && legsLeft == 0 && step == leg.steps;
            const bool moved = scene.floor.sprite.getPosition() != before;
            if (moved == pickUp)
            {
                const sf::Vector2f at = scene.player.sprite.getPosition() - before;
                std::ostringstream where;
                where << leg.key << " step " << step << " of " << leg.steps << " from house pixel (" << at.x << ", "
                      << at.y << ")";
                FAIL() << (pickUp ? "the pick-up step moved: " : "stuck: ") << where.str();
            }
        }
    }
}

class SceneRoute : public testing::TestWithParam<Route>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(Layout::walls.path))
            << "run from the repository root, where the asset tree lies";
    }
};

TEST_P(SceneRoute, ReachesItsTargetFromTheStart)
{
    const Route& route = GetParam();
    Pinned<Scene> scene(Layout::windowWidth, Layout::windowHeight);
    ASSERT_NO_FATAL_FAILURE(walk(*scene, route));

    if (route.tool)
    {
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(k == route.slot, scene->collected[k]) << "slot " << k;
        ASSERT_EQ(1, scene->carriedTools.count);
        EXPECT_EQ(&scene->toolTextures[toolsInPlay[route.slot]], scene->carriedTools.head->sprite.getTexture());
        return;
    }

    // Standing still at the object: seven more updates than the arriving one open the balloon by one column.
    for (int update = 0; update < 7; ++update)
        scene->updateBalloons(fixedStep);
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(k == route.slot ? 1 : 0, scene->balloons[k].frame) << "balloon " << k;
        EXPECT_EQ(k == route.slot ? 1 : 0, shownColumn(scene->balloons[k])) << "balloon " << k;
    }
    EXPECT_EQ(0, scene->carriedTools.count);
}

INSTANTIATE_TEST_SUITE_P(Targets, SceneRoute, testing::ValuesIn(routes), routeName);

class SceneRouteToWater : public SceneRoute
{
};

TEST_P(SceneRouteToWater, OpensItsBalloonOnScreenOneColumnEverySevenUpdatesStandingThere)
{
    const Route& route = GetParam();
    Pinned<Scene> scene(Layout::windowWidth, Layout::windowHeight);
    ASSERT_NO_FATAL_FAILURE(walk(*scene, route));

    const SpriteAnimation& balloon = scene->balloons[route.slot];
    const sf::Image sheet = balloon.texture.copyToImage();
    const sf::Image walls = scene->walls.texture.copyToImage();
    // What is drawn over a balloon: the balloons after it, the tools and the walls
    // (which lie at a fractional place once the house has scrolled: a texel on
    // either side counts).
    const sf::Vector2f wallsAt = scene->walls.sprite.getPosition();
    const testing_support::Cover covered = [&](unsigned int x, unsigned int y) {
        const sf::Vector2f centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        for (int k = route.slot + 1; k < 5; ++k)
            if (scene->balloons[k].sprite.getGlobalBounds().contains(centre))
                return true;
        for (int index : toolsInPlay)
            if (scene->toolSprites[index].getGlobalBounds().contains(centre))
                return true;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
            {
                const int tx = static_cast<int>(std::floor(centre.x - wallsAt.x)) + dx;
                const int ty = static_cast<int>(std::floor(centre.y - wallsAt.y)) + dy;
                if (tx >= 0 && ty >= 0 && tx < static_cast<int>(walls.getSize().x) && ty < static_cast<int>(walls.getSize().y) &&
                    walls.getPixel(static_cast<unsigned int>(tx), static_cast<unsigned int>(ty)).a != 0)
                    return true;
            }
        return false;
    };

    int updates = 1; // the arriving step's
    for (int column = 1; column <= 4; ++column)
    {
        for (; updates < 7 * column; ++updates)
            scene->updateBalloons(fixedStep);
        scene->render();
        const sf::Image frame = testing_support::captureWindow(scene->window);

        sf::Image expected;
        expected.create(balloon.frameWidth, balloon.frameHeight);
        expected.copy(sheet, 0, 0,
                      sf::IntRect(column * static_cast<int>(balloon.frameWidth), 0, static_cast<int>(balloon.frameWidth),
                                  static_cast<int>(balloon.frameHeight)));
        const std::string what = std::string(route.target) + "'s balloon, column " + std::to_string(column);
        EXPECT_GT(testing_support::expectPictureShown(frame, expected, balloon.sprite.getPosition(),
                                                      balloon.sprite.getScale(), covered, what),
                  20)
            << what << " shows too little to judge";
    }
}

std::vector<Route> waterRoutes()
{
    std::vector<Route> water;
    for (const Route& route : routes)
        if (!route.tool)
            water.push_back(route);
    return water;
}

INSTANTIATE_TEST_SUITE_P(WaterObjects, SceneRouteToWater, testing::ValuesIn(waterRoutes()), routeName);
} // namespace
