/*
 * Checks how a Scene scrolls the house around a fixed character as the player steps, and when it
 * refuses a step. Each test builds a scene from a SceneFixture and calls stepPlayer with
 * fixedStep. The floor sprite's position stands in for the whole house, so a changed floor means
 * the step scrolled. Obstacle tests place the table or sofa box at a set gap from
 * fixtureCharacterBounds with boxAhead and measure the overlap with depthAhead. BlockedToTheRight
 * sets up a refused contact that the turn tests reuse, and the last groups cover the scroll bounds
 * and the timing of footstep sounds.
 */
#include "Layout.hpp"
#include "Game.hpp"
#include "Scene.hpp"
#include "SceneFixture.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/System/Vector3.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using testing_support::fixtureCharacterBounds;
using testing_support::footstepStarted;
using testing_support::park;
using testing_support::placeBox;
using testing_support::SceneFixture;
using testing_support::shownColumn;
using testing_support::stepDistance;

/// A walking direction as the game drives it: the sheet row, the direction code
/// and the offset by which one step scrolls the house.
struct WalkCase
{
    const char* key;
    // Sheet row passed to stepPlayer; boxAhead and depthAhead treat 0 as down, 1 as up, 2 as left
    // and any other value as right.
    int row;
    // Direction code that the scene stores in lastDirection and blockedDirection.
    int code;
    sf::Vector2f perStep; ///< in units of stepDistance()
};

// The house moves against the walk, so walking down (S) moves the floor up by one step: perStep
// (0, -1).
const WalkCase down{"S", RowDown, DirectionDown, {0.f, -1.f}};
const WalkCase up{"W", RowUp, DirectionUp, {0.f, 1.f}};
const WalkCase left{"A", RowLeft, DirectionLeft, {1.f, 0.f}};
const WalkCase right{"D", RowRight, DirectionRight, {-1.f, 0.f}};

// Found by argument lookup, so gtest prints the key letter instead of the struct's raw bytes.
void PrintTo(const WalkCase& direction, std::ostream* out)
{
    *out << direction.key;
}

// Gives each instantiation a readable suffix such as "/D", and each key is a single letter that
// gtest accepts as a name.
std::string keyName(const testing::TestParamInfo<WalkCase>& param)
{
    return param.param.key;
}

// If stepDistance() were 4, walking left (A) would give (4, 0) and walking down (S) would give (0,
// -4).
sf::Vector2f houseStep(const WalkCase& direction)
{
    return direction.perStep * stepDistance();
}

// The floor scrolls with the rest of the house, so its position shows whether a step scrolled the
// world.
sf::Vector2f floorPosition(const Scene& scene)
{
    return scene.floor.sprite.getPosition();
}

bool sameVector(sf::Vector2f a, sf::Vector2f b)
{
    // The tolerance absorbs float rounding between the expected sum and the position the scene
    // computes.
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

/// One step; true when it scrolled the house by the direction's full step.
bool stepMoved(Scene& scene, const WalkCase& direction)
{
    const sf::Vector2f before = floorPosition(scene);
    scene.stepPlayer(direction.row, fixedStep);
    const sf::Vector2f after = floorPosition(scene);
    // An unchanged floor counts as a refused step. Any other change must equal one full step, so a
    // partial move fails the expectation but still returns true.
    if (after == before)
        return false;
    EXPECT_PRED2(sameVector, before + houseStep(direction), after) << "a step moves by one full step or not at all";
    return true;
}

/// A box of `size` whose near edge lies `gap` pixels from the character in the walking direction.
sf::FloatRect boxAhead(const WalkCase& direction, float gap, sf::Vector2f size)
{
    const sf::FloatRect c = fixtureCharacterBounds;
    // Centres the box on the character across the walking direction: a 64-wide box beside a
    // 32-wide character starts 16 pixels further left.
    const float centredLeft = c.left - (size.x - c.width) / 2.f;
    const float centredTop = c.top - (size.y - c.height) / 2.f;
    switch (direction.row)
    {
        // Row 0 (down): the box top lies gap pixels below the character's bottom edge.
        case 0: return {centredLeft, c.top + c.height + gap, size.x, size.y};
        case 1: return {centredLeft, c.top - gap - size.y, size.x, size.y};
        case 2: return {c.left - gap - size.x, centredTop, size.x, size.y};
        default: return {c.left + c.width + gap, centredTop, size.x, size.y};
    }
}

/// How far `box` reaches into the character's bounds along the walking direction (negative: a gap).
float depthAhead(const WalkCase& direction, const sf::FloatRect& box)
{
    const sf::FloatRect c = fixtureCharacterBounds;
    switch (direction.row)
    {
        // For down, this is the character's bottom minus the box top, so boxAhead with gap 5
        // starts at -5.
        case 0: return c.top + c.height - box.top;
        case 1: return box.top + box.height - c.top;
        case 2: return box.left + box.width - c.left;
        default: return c.left + c.width - box.left;
    }
}

// Registers the table and sofa pictures as solid before any scene is built, so the scene treats
// those sprites as obstacles.
struct TableFixture
{
    TableFixture()
    {
        tree.addSolidPicture(Layout::table.path);
        tree.addSolidPicture(Layout::sofa.path);
    }
    SceneFixture tree;
};

// Scrolling the house

TEST(SceneMovementMoveWorld, MovesTheHouseTheToolsInPlayAndTheBalloonsButNotTheCharacter)
{
    SceneFixture tree;
    auto scene = tree.buildScene();
    // Putting a tool in play gives carriedTools a head sprite, which is expected to stay with the
    // character.
    scene->carriedTools.push(scene->toolSprites[0]);

    struct Member
    {
        std::string name;
        const sf::Sprite* sprite;
        bool moves;
    };
    std::vector<Member> members = {
        {"floor", &scene->floor.sprite, true},         {"walls", &scene->walls.sprite, true},
        {"bookshelf", &scene->bookshelf.sprite, true}, {"sofa", &scene->sofa.sprite, true},
        {"fountain", &scene->fountain.sprite, true},   {"plant", &scene->plant.sprite, true},
        {"gnome", &scene->gnome.sprite, true},         {"vase", &scene->vase.sprite, true},
        {"kitchen", &scene->kitchen.sprite, true},     {"bed", &scene->bed.sprite, true},
        {"table", &scene->table.sprite, true},         {"sink", &scene->sink.sprite, true},
        {"hose", &scene->hose.sprite, true},           {"bathtub", &scene->bathtub.sprite, true},
        {"aquarium", &scene->aquarium.sprite, true},   {"fridge", &scene->fridge.sprite, true},
        {"player", &scene->player.sprite, false},      {"shadow", &scene->shadow.sprite, false},
        {"carried copy", &scene->carriedTools.head->sprite, false},
    };
    for (int k = 0; k < 5; ++k)
        members.push_back({"balloon " + std::to_string(k), &scene->balloons[k].sprite, true});
    for (int k = 0; k < 11; ++k)
    {
        // Only tool sprites 0, 2, 7, 8 and 10 are expected to scroll; the rest keep their
        // positions.
        const bool inPlay = k == 0 || k == 2 || k == 7 || k == 8 || k == 10;
        members.push_back({"tool sprite " + std::to_string(k), &scene->toolSprites[k], inPlay});
    }

    std::vector<sf::Vector2f> before;
    for (const Member& member : members)
        before.push_back(member.sprite->getPosition());

    const sf::Vector2f offset(-7.25f, 4.5f);
    scene->moveWorld(offset);

    for (std::size_t k = 0; k < members.size(); ++k)
    {
        SCOPED_TRACE(members[k].name);
        EXPECT_EQ(members[k].moves ? before[k] + offset : before[k], members[k].sprite->getPosition());
    }
    const sf::Vector3f drip = scene->waterDrip.sound.getPosition();
    // The drip follows the aquarium: x is aquarium x (1210 − 7.25) minus 556, z is aquarium y (480
    // + 4.5) minus 196, and y stays 0.
    EXPECT_FLOAT_EQ(1210.f - 7.25f - 556.f, drip.x);
    EXPECT_FLOAT_EQ(0.f, drip.y);
    EXPECT_FLOAT_EQ(480.f + 4.5f - 196.f, drip.z);
}

TEST(SceneMovementMoveWorld, TheFirstStepPlacesTheDripRelativeToTheAquarium)
{
    SceneFixture tree;
    auto scene = tree.buildScene();
    const sf::Vector3f start = scene->waterDrip.sound.getPosition();
    // Before any move, the drip sits at the aquarium's own coordinates, without the −556/−196
    // offset.
    EXPECT_EQ(sf::Vector3f(1210.f, 0.f, 480.f), start);

    scene->stepPlayer(right.row, fixedStep);

    const sf::Vector2f tank = scene->aquarium.sprite.getPosition();
    EXPECT_FLOAT_EQ(1210.f - stepDistance(), tank.x);
    EXPECT_EQ(sf::Vector3f(tank.x - 556.f, 0.f, tank.y - 196.f), scene->waterDrip.sound.getPosition());
}

// Collision response: every row of the rule, walking right

struct ResponseCase
{
    const char* name;
    // Whether the table overlaps the character when the step is taken.
    bool touching;
    // Blocked direction preset before the step; blockedAfter is its expected value afterwards.
    int blockedBefore;
    int lastDirection;
    int blockedAfter;
    bool moves;
};

void PrintTo(const ResponseCase& value, std::ostream* out)
{
    *out << value.name;
}

// Together the rows state the rule. Any step without contact clears the block and moves. With
// contact, an empty block becomes this direction. The step is refused only when the block is this
// direction and the previous step went the same way.
const ResponseCase responseCases[] = {
    {"free, nothing blocked", false, NoDirection, DirectionRight, NoDirection, true},
    {"free clears the blocked direction", false, DirectionRight, DirectionRight, NoDirection, true},
    {"free clears another blocked direction", false, DirectionDown, DirectionLeft, NoDirection, true},
    {"touching, none blocked, same direction again", true, NoDirection, DirectionRight, DirectionRight, false},
    {"touching, none blocked, a turn", true, NoDirection, DirectionLeft, DirectionRight, true},
    {"touching, none blocked, first step ever", true, NoDirection, NoDirection, DirectionRight, true},
    {"touching, this direction blocked, same direction again", true, DirectionRight, DirectionRight, DirectionRight, false},
    {"touching, this direction blocked, a turn", true, DirectionRight, DirectionUp, DirectionRight, true},
    {"touching, another direction blocked, same direction again", true, DirectionUp, DirectionRight, DirectionUp, true},
    {"touching, another direction blocked, a turn", true, DirectionLeft, DirectionDown, DirectionLeft, true},
};

class SceneMovementCollisionResponse : public testing::TestWithParam<ResponseCase>
{
};

TEST_P(SceneMovementCollisionResponse, FollowsTheRule)
{
    const ResponseCase& c = GetParam();
    TableFixture fixture;
    auto scene = fixture.tree.buildScene();
    if (c.touching)
        placeBox(scene->table.sprite, {630.f, 350.f, 40.f, 40.f});
    else
        park(scene->table.sprite);
    scene->player.blockedDirection = c.blockedBefore;
    scene->lastDirection = c.lastDirection;

    EXPECT_EQ(c.moves, stepMoved(*scene, right));
    EXPECT_EQ(c.blockedAfter, scene->player.blockedDirection);
    // lastDirection takes this step's code whether the step moved or was refused.
    EXPECT_EQ(right.code, scene->lastDirection);
    // The animation runs whether or not the move is refused.
    EXPECT_EQ(fixedStep, scene->player.elapsed);
    EXPECT_EQ(right.row, scene->player.row);
}

INSTANTIATE_TEST_SUITE_P(Rows, SceneMovementCollisionResponse, testing::ValuesIn(responseCases));

// Walking into an obstacle

class SceneMovementWalkIntoObstacle : public testing::TestWithParam<WalkCase>
{
};

TEST_P(SceneMovementWalkIntoObstacle, OneStepIntoTheOverlapThenWalksOnTheSpot)
{
    const WalkCase& direction = GetParam();
    TableFixture fixture;
    auto scene = fixture.tree.buildScene();
    // The table's near edge starts 5 pixels ahead of the character, centred across the walk.
    placeBox(scene->table.sprite, boxAhead(direction, 5.f, {64.f, 64.f}));

    std::vector<int> moved;
    std::vector<int> footsteps;
    for (int step = 1; step <= 40; ++step)
    {
        if (stepMoved(*scene, direction))
            moved.push_back(step);
        if (footstepStarted(*scene))
            footsteps.push_back(step);
    }

    // Five pixels away: the second step enters the table, the third is refused.
    EXPECT_EQ((std::vector<int>{1, 2}), moved);
    // With a step of d, two steps leave a depth of 2d − 5; the checks require it to lie in (0, d].
    const float depth = depthAhead(direction, scene->table.sprite.getGlobalBounds());
    EXPECT_GT(depth, 0.f);
    EXPECT_LE(depth, stepDistance());
    EXPECT_EQ(direction.code, scene->player.blockedDirection);
    // Walking on the spot: ten column changes in forty steps, footsteps on columns 2, 6, 2.
    EXPECT_EQ(2, scene->player.frame);
    EXPECT_EQ(2, shownColumn(scene->player));
    // The texture rect's top shows that the sheet row for this direction is displayed: row ×
    // frameHeight.
    EXPECT_EQ(direction.row * static_cast<int>(scene->player.frameHeight), scene->player.sprite.getTextureRect().top);
    // At four steps per column, steps 8, 24 and 40 are where columns 2, 6 and 2 begin.
    EXPECT_EQ((std::vector<int>{8, 24, 40}), footsteps);
}

INSTANTIATE_TEST_SUITE_P(Directions, SceneMovementWalkIntoObstacle, testing::Values(down, up, left, right),
                         keyName);

/// A scene whose character has walked right into a tall table and is refused there.
struct BlockedToTheRight
{
    BlockedToTheRight()
        : scene(fixture.tree.buildScene())
    {
        // The box is 400 tall, so steps up or down keep the character in contact with the table.
        placeBox(scene->table.sprite, boxAhead(right, 5.f, {64.f, 400.f}));
        // Six steps are enough to reach the table, enter it and be refused; the two checks below
        // confirm this.
        for (int step = 0; step < 6; ++step)
            scene->stepPlayer(right.row, fixedStep);
        EXPECT_EQ(right.code, scene->player.blockedDirection);
        EXPECT_FALSE(stepMoved(*scene, right));
    }

    // Declared before scene, so fixture is built first; the constructor's initializer reads
    // fixture.tree.
    TableFixture fixture;
    testing_support::Pinned<Scene> scene;
};

class SceneMovementBackOut : public testing::TestWithParam<WalkCase>
{
};

TEST_P(SceneMovementBackOut, AnyOtherDirectionMovesAtOnce)
{
    BlockedToTheRight blocked;
    Scene& scene = *blocked.scene;
    // Only the right direction is blocked and the last step went right, so any other direction
    // counts as a turn and moves.
    EXPECT_TRUE(stepMoved(scene, GetParam()));
    EXPECT_EQ(GetParam().code, scene.lastDirection);
}

INSTANTIATE_TEST_SUITE_P(Directions, SceneMovementBackOut, testing::Values(down, up, left),
                         keyName);

TEST(SceneMovementTurn, TheFirstStepBackIntoTheBlockedDirectionMovesOnceMore)
{
    BlockedToTheRight blocked;
    Scene& scene = *blocked.scene;

    struct Step
    {
        WalkCase direction;
        bool moves;
        const char* why;
    };
    // A step back into the blocked direction moves once after any turn, because lastDirection
    // differs. Repeating it is refused, and the tall table stays touched throughout.
    const Step script[] = {
        {up, true, "a turn while touching"},
        {right, true, "the first step back after the turn"},
        {right, false, "walking on into the blocked direction"},
        {left, true, "backing out by one step; the table is still touched"},
        {right, true, "the first step back after the turn"},
        {right, false, "walking on into the blocked direction"},
        {right, false, "walking on into the blocked direction"},
    };
    for (const Step& step : script)
    {
        SCOPED_TRACE(std::string(step.direction.key) + ": " + step.why);
        EXPECT_EQ(step.moves, stepMoved(scene, step.direction));
        EXPECT_TRUE(scene.player.intersects(scene.table.sprite));
        EXPECT_EQ(right.code, scene.player.blockedDirection);
    }
    // The extra steps took the character deeper than any plain approach can (at most one step).
    EXPECT_GT(depthAhead(right, scene.table.sprite.getGlobalBounds()), stepDistance());
}

TEST(SceneMovementTurn, ASecondObstacleInAnotherDirectionDoesNotBlockWhileTheFirstContactLasts)
{
    BlockedToTheRight blocked;
    Scene& scene = *blocked.scene;
    // The sofa lies 10 pixels above the character, in the direction of the coming steps.
    placeBox(scene.sofa.sprite, boxAhead(up, 10.f, {40.f, 40.f}));

    bool metTheSofa = false;
    for (int step = 1; step <= 30; ++step)
    {
        SCOPED_TRACE("W step " + std::to_string(step));
        // blockedDirection stays right while the table is touched, so contact with the sofa never
        // blocks the upward steps.
        EXPECT_TRUE(stepMoved(scene, up));
        metTheSofa = metTheSofa || scene.player.intersects(scene.sofa.sprite);
        EXPECT_EQ(right.code, scene.player.blockedDirection);
    }
    EXPECT_TRUE(metTheSofa);
    // Walked through the sofa: it now lies wholly below the character's top edge.
    EXPECT_GT(scene.sofa.sprite.getGlobalBounds().top, fixtureCharacterBounds.top);
}

TEST(SceneMovementTurn, LeavingTheContactClearsTheBlockedDirection)
{
    BlockedToTheRight blocked;
    Scene& scene = *blocked.scene;
    EXPECT_TRUE(stepMoved(scene, left));
    EXPECT_TRUE(stepMoved(scene, left));
    // Two steps left end the overlap, but the block is still checked only after the next step.
    EXPECT_FALSE(scene.player.intersects(scene.table.sprite));
    EXPECT_TRUE(stepMoved(scene, left));
    // The third step starts free of the table, so it clears the blocked direction.
    EXPECT_EQ(NoDirection, scene.player.blockedDirection);
}

// Scroll bounds

struct BoundCase
{
    WalkCase direction;
    bool horizontal;
    float bound; ///< where the floor's corner stops
};

void PrintTo(const BoundCase& value, std::ostream* out)
{
    *out << value.direction.key;
}

std::string boundName(const testing::TestParamInfo<BoundCase>& param)
{
    return param.param.direction.key;
}

class SceneMovementScrollBound : public testing::TestWithParam<BoundCase>
{
};

TEST_P(SceneMovementScrollBound, HoldingAKeyPassesTheBoundByLessThanOneStep)
{
    const BoundCase& c = GetParam();
    SceneFixture tree;
    auto scene = tree.buildScene();
    // sign shows which way the floor travels; with a negative sign the floor is inside while its
    // coordinate is still at or above the bound.
    const float sign = c.horizontal ? c.direction.perStep.x : c.direction.perStep.y;
    auto along = [&](sf::Vector2f position) { return c.horizontal ? position.x : position.y; };
    auto inside = [&](float position) { return sign < 0.f ? position >= c.bound : position <= c.bound; };

    float lastStart = 0.f;
    int scrolled = 0;
    // The cap of 1000 steps keeps a scene that never stops from looping forever; lastStart keeps
    // the start of the last step that scrolled.
    while (scrolled < 1000)
    {
        const float start = along(floorPosition(*scene));
        if (!stepMoved(*scene, c.direction))
            break;
        lastStart = start;
        ++scrolled;
    }
    const float stop = along(floorPosition(*scene));
    EXPECT_GT(scrolled, 100);
    EXPECT_TRUE(inside(lastStart)) << "the last scrolling step started at " << lastStart;
    EXPECT_FALSE(inside(stop)) << "stopped at " << stop;
    // The last step may begin on the bound, so the floor can pass it by up to one step. For
    // example, with the right bound at −615, a step starting at −614 ends at −614 − d.
    EXPECT_LT(std::abs(stop - c.bound), stepDistance());

    // Once past the bound, every further step in the same direction is refused and the floor stays
    // where it stopped.
    for (int step = 0; step < 10; ++step)
        EXPECT_FALSE(stepMoved(*scene, c.direction));
    EXPECT_EQ(stop, along(floorPosition(*scene)));
}

INSTANTIATE_TEST_SUITE_P(Bounds, SceneMovementScrollBound,
                         testing::Values(BoundCase{right, true, -615.f}, BoundCase{left, true, 620.f},
                                         BoundCase{up, false, 360.f}, BoundCase{down, false, -415.f}),
                         boundName);

TEST(SceneMovementScrollBound, PastTheRightBoundDStillAnimatesSoundsAndPlacesTheDripAndAScrollsBack)
{
    SceneFixture tree;
    auto scene = tree.buildScene();
    // −616 lies just past the right bound of −615, so every D step is refused from the start.
    scene->floor.sprite.setPosition(-616.f, 0.f);

    const int frameBefore = scene->player.frame;
    int footsteps = 0;
    for (int step = 0; step < 32; ++step)
    {
        // Moving the drip to a dummy position shows that the refused step placed it again.
        scene->waterDrip.sound.setPosition(1.f, 2.f, 3.f);
        EXPECT_FALSE(stepMoved(*scene, right));
        const sf::Vector2f tank = scene->aquarium.sprite.getPosition();
        EXPECT_EQ(sf::Vector3f(tank.x - 556.f, 0.f, tank.y - 196.f), scene->waterDrip.sound.getPosition())
            << "a zero move places the drip again";
        footsteps += footstepStarted(*scene) ? 1 : 0;
    }
    // 32 steps at four steps per column cover all eight columns once, which also gives one
    // footstep each for columns 2 and 6.
    EXPECT_EQ(frameBefore, scene->player.frame) << "a full cycle of eight columns";
    EXPECT_EQ(2, footsteps);
    EXPECT_EQ(-616.f, floorPosition(*scene).x);

    // The left bound lies on the other side, so an A step from here still scrolls.
    EXPECT_TRUE(stepMoved(*scene, left));
}

struct OnBoundCase
{
    WalkCase direction;
    sf::Vector2f floor;
    bool moves;
};

void PrintTo(const OnBoundCase& value, std::ostream* out)
{
    *out << value.direction.key << " with the floor at (" << value.floor.x << ", " << value.floor.y << ")";
}

class SceneMovementOnBound : public testing::TestWithParam<OnBoundCase>
{
};

TEST_P(SceneMovementOnBound, APositionExactlyOnTheBoundStillMoves)
{
    const OnBoundCase& c = GetParam();
    SceneFixture tree;
    auto scene = tree.buildScene();
    scene->floor.sprite.setPosition(c.floor);
    EXPECT_EQ(c.moves, stepMoved(*scene, c.direction));
}

// Each bound is inclusive: a floor exactly on the bound still steps, while half a pixel past it is
// refused.
INSTANTIATE_TEST_SUITE_P(Bounds, SceneMovementOnBound,
                         testing::Values(OnBoundCase{down, {0.f, -415.f}, true}, OnBoundCase{down, {0.f, -415.5f}, false},
                                         OnBoundCase{up, {0.f, 360.f}, true}, OnBoundCase{up, {0.f, 360.5f}, false},
                                         OnBoundCase{left, {620.f, 0.f}, true}, OnBoundCase{left, {620.5f, 0.f}, false},
                                         OnBoundCase{right, {-615.f, 0.f}, true},
                                         OnBoundCase{right, {-615.5f, 0.f}, false}));

// Footsteps

TEST(SceneMovementFootsteps, SoundOnceOnColumnTwoAndOnceOnColumnSixPerCycle)
{
    SceneFixture tree;
    auto scene = tree.buildScene();

    std::vector<int> footsteps;
    for (int step = 1; step <= 64; ++step)
    {
        scene->stepPlayer(right.row, fixedStep);
        // After every step, lastStepFrame equals the frame the animation shows.
        EXPECT_EQ(scene->player.frame, scene->lastStepFrame);
        if (footstepStarted(*scene))
            footsteps.push_back(step);
    }
    // 64 steps make two full cycles, and each cycle sounds once on column 2 and once on column 6.
    EXPECT_EQ((std::vector<int>{8, 24, 40, 56}), footsteps);
}

class SceneMovementFootstepsAfterRelease : public testing::TestWithParam<WalkCase>
{
};

TEST_P(SceneMovementFootstepsAfterRelease, NoNewFootstepOnColumnTwoUntilColumnSix)
{
    SceneFixture tree;
    auto scene = tree.buildScene();
    // Eight steps reach column 2, and its footstep sounds on step 8.
    for (int step = 1; step <= 8; ++step)
        scene->stepPlayer(right.row, fixedStep);
    ASSERT_EQ(2, scene->player.frame);
    EXPECT_TRUE(footstepStarted(*scene));

    // Released: the game keeps updating the balloons only.
    for (int update = 0; update < 20; ++update)
        scene->updateBalloons(fixedStep);

    std::vector<int> footsteps;
    for (int step = 9; step <= 30; ++step)
    {
        scene->stepPlayer(GetParam().row, fixedStep);
        if (footstepStarted(*scene))
            footsteps.push_back(step);
    }
    // Steps 9 to 11 stay on the already-sounded column 2, so the next footstep comes on column 6
    // at step 24, whichever row is walked.
    EXPECT_EQ((std::vector<int>{24}), footsteps);
}

INSTANTIATE_TEST_SUITE_P(PressedAgain, SceneMovementFootstepsAfterRelease, testing::Values(right, up),
                         keyName);
} // namespace
