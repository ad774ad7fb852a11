/*
 * Tests Scene::updateBalloons, which opens the balloon of a water object lying over the character
 * one frame per seven fixed steps, up to frame 4. WaterScene builds a scene from a fixture tree
 * with a solid picture per water object and parks all five away. touch moves one over the
 * character's box, leave parks it again, and standStill repeats the update calls made with no key
 * held. The tests trace frame, elapsed time and shown column through touching, leaving, touching
 * again, two objects at once, moving straight between objects, and walking into one.
 */
#include "Layout.hpp"
#include "Game.hpp"
#include "Scene.hpp"
#include "SceneFixture.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Time.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using testing_support::park;
using testing_support::placeBox;
using testing_support::SceneFixture;
using testing_support::shownColumn;

/// Balloon k belongs to water object k.
struct WaterObject
{
    const char* name;
    // Pointer to the Scene member holding this object's sprite, so one table reaches every object.
    TexturedSprite Scene::*member;
    const char* picture;
};

const WaterObject waterObjects[5] = {
    {"aquarium", &Scene::aquarium, Layout::aquarium.path},
    {"fountain", &Scene::fountain, Layout::fountain.path},
    {"hose", &Scene::hose, Layout::hose.path},
    {"bathtub", &Scene::bathtub, Layout::bathtub.path},
    {"sink", &Scene::sink, Layout::sink.path},
};

// Placing an object's sprite on this box counts as touching it.
const sf::FloatRect overTheCharacter(610.f, 350.f, 44.f, 44.f);

/// A fixture tree with a one-texel picture for each water object, all parked away from the character.
struct WaterScene
{
    // tree is declared before scene, so it exists when makeTree runs in scene's initializer;
    // parking comes after, since it moves the built scene's sprites.
    WaterScene()
        : scene(makeTree().buildScene())
    {
        for (const WaterObject& object : waterObjects)
            park(sprite(object));
    }

    SceneFixture& makeTree()
    {
        for (const WaterObject& object : waterObjects)
            tree.addSolidPicture(object.picture);
        return tree;
    }

    sf::Sprite& sprite(const WaterObject& object) { return ((*scene).*object.member).sprite; }
    void touch(int k) { placeBox(sprite(waterObjects[k]), overTheCharacter); }
    void leave(int k) { park(sprite(waterObjects[k])); }

    /// `updates` calls as Game::update makes them while no key is held.
    void standStill(int updates)
    {
        for (int n = 0; n < updates; ++n)
            scene->updateBalloons(fixedStep);
    }

    SceneFixture tree;
    testing_support::Pinned<Scene> scene;
};

// Suffixes each instance with the object's name, e.g. hose for parameter 2.
std::string objectName(const testing::TestParamInfo<int>& param)
{
    return waterObjects[param.param].name;
}

class SceneBalloonOpening : public testing::TestWithParam<int>
{
};

TEST_P(SceneBalloonOpening, StandingStillTouchingOpensOnlyItsBalloonOneColumnEverySevenSteps)
{
    const int touched = GetParam();
    WaterScene water;
    water.touch(touched);

    for (int step = 1; step <= 40; ++step)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        water.scene->updateBalloons(fixedStep);
        // One frame per 7 steps, capped at 4: step 6 gives 0, step 7 gives 1, step 28 gives 4, and
        // step 35 would give 5 but stays 4.
        const int expected = std::min(step / 7, 4);
        for (int k = 0; k < 5; ++k)
        {
            const SpriteAnimation& balloon = water.scene->balloons[k];
            // Untouched balloons stay at frame 0 and column 0 throughout.
            EXPECT_EQ(k == touched ? expected : 0, balloon.frame) << "balloon " << k;
            EXPECT_EQ(k == touched ? expected : 0, shownColumn(balloon)) << "balloon " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WaterObjects, SceneBalloonOpening, testing::Range(0, 5), objectName);

TEST(SceneBalloons, ClosingShowsColumnZeroAndKeepsFrameAndElapsed)
{
    WaterScene water;
    SpriteAnimation& balloon = water.scene->balloons[0];
    water.touch(0);
    water.standStill(10);
    ASSERT_EQ(1, shownColumn(balloon));
    const sf::Time elapsed = balloon.elapsed;
    // The frame advanced on step 7, so steps 8 to 10 remain in elapsed, three steps of 16666 µs.
    EXPECT_EQ(sf::microseconds(3 * 16666), elapsed);

    // While untouched, column 0 shows but frame and elapsed time are kept.
    water.leave(0);
    water.standStill(5);
    EXPECT_EQ(0, shownColumn(balloon));
    EXPECT_EQ(1, balloon.frame);
    EXPECT_EQ(elapsed, balloon.elapsed);

    // Touched again: the kept time reaches the frame time on the fourth step, which shows column 2.
    water.touch(0);
    std::vector<int> shown;
    for (int step = 0; step < 5; ++step)
    {
        water.standStill(1);
        shown.push_back(shownColumn(balloon));
    }
    // Touched again, column 0 stays shown until the next frame: 3 kept steps plus 4 make 7, so
    // column 2 appears directly, skipping column 1.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 2, 2}), shown);
}

TEST(SceneBalloons, ATouchAfterFullyOpeningShowsColumnZeroThenColumnFourDirectly)
{
    WaterScene water;
    SpriteAnimation& balloon = water.scene->balloons[3];
    water.touch(3);
    water.standStill(30); // column 4 on step 28, two steps kept
    ASSERT_EQ(4, balloon.frame);
    water.leave(3);
    // One untouched step shows column 0 while frame 4 is kept.
    water.standStill(1);
    water.touch(3);

    std::vector<int> shown;
    for (int step = 0; step < 12; ++step)
    {
        water.standStill(1);
        shown.push_back(shownColumn(balloon));
    }
    // Two kept steps plus five reach seven on the fifth step; the frame is already 4, so column 4
    // shows again instead of advancing.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4, 4}), shown);
}

struct PairCase
{
    int first;
    int second;
};

// Lets gtest name a case by its two objects.
void PrintTo(const PairCase& value, std::ostream* out)
{
    *out << waterObjects[value.first].name << " and " << waterObjects[value.second].name;
}

class SceneBalloonPair : public testing::TestWithParam<PairCase>
{
};

TEST_P(SceneBalloonPair, TwoObjectsTouchedAtOnceOpenOnlyTheFirstInTestOrder)
{
    const PairCase& c = GetParam();
    WaterScene water;
    SpriteAnimation& first = water.scene->balloons[c.first];
    SpriteAnimation& second = water.scene->balloons[c.second];

    // The later object's balloon is half open when the earlier one joins it.
    water.touch(c.second);
    // Frame 2 is reached at step 14, with two steps kept after it.
    water.standStill(16);
    ASSERT_EQ(2, shownColumn(second));
    const sf::Time secondElapsed = second.elapsed;

    // Both are now touched; the lower index, listed first in every pair below, takes the updates.
    water.touch(c.first);
    // Fourteen steps take the first balloon to frame 2, at steps 7 and 14.
    water.standStill(14);
    EXPECT_EQ(2, first.frame);
    EXPECT_EQ(2, shownColumn(first));
    EXPECT_EQ(2, second.frame);
    EXPECT_EQ(2, shownColumn(second)) << "left showing what it reached, neither advanced nor closed";
    EXPECT_EQ(secondElapsed, second.elapsed);

    water.leave(c.first);
    water.leave(c.second);
    // One step with nothing touched closes both to column 0.
    water.standStill(1);
    EXPECT_EQ(0, shownColumn(first));
    EXPECT_EQ(0, shownColumn(second));
}

INSTANTIATE_TEST_SUITE_P(Pairs, SceneBalloonPair,
                         testing::Values(PairCase{0, 1}, PairCase{1, 2}, PairCase{2, 3}, PairCase{3, 4},
                                         PairCase{0, 4}));

TEST(SceneBalloons, GoingStraightToAnotherObjectLeavesTheFirstBalloonOpenUntilNoneIsTouched)
{
    WaterScene water;
    water.touch(4);
    water.standStill(21);
    ASSERT_EQ(3, shownColumn(water.scene->balloons[4]));

    water.leave(4);
    // Leaving and touching happen before the next update, so no step sees nothing touched.
    water.touch(1);
    water.standStill(7);
    // Balloon 4 keeps column 3 while another object is touched and closes only when none is.
    EXPECT_EQ(3, shownColumn(water.scene->balloons[4]));
    EXPECT_EQ(1, shownColumn(water.scene->balloons[1]));

    water.leave(1);
    water.standStill(1);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(0, shownColumn(water.scene->balloons[k])) << "balloon " << k;
    // Closing keeps the reached frame, as for balloon 0 earlier.
    EXPECT_EQ(3, water.scene->balloons[4].frame);
}

TEST(SceneBalloons, WalkingOnTheSpotAgainstAWaterObjectOpensItsBalloon)
{
    WaterScene water;
    SpriteAnimation& balloon = water.scene->balloons[1];
    // This box overlaps overTheCharacter: x 630 to 670 against 610 to 654.
    placeBox(water.sprite(waterObjects[1]), {630.f, 350.f, 40.f, 44.f});

    for (int step = 0; step < 14; ++step)
    {
        // Each step walks right before updating the balloons; the fountain blocks the move, yet
        // the balloon opens as when standing still, reaching column 2 after 14 steps.
        water.scene->stepPlayer(RowRight, fixedStep);
        water.scene->updateBalloons(fixedStep);
    }
    EXPECT_EQ(DirectionRight, water.scene->player.blockedDirection) << "the fountain is furniture too";
    EXPECT_EQ(2, shownColumn(balloon));
}
} // namespace
