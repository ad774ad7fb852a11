#include "ToolManager.hpp"
#include "Files.hpp"
#include "Printers.hpp"
#include "WindowCapture.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using testing_support::ScopedWorkingDirectory;
using testing_support::TempDir;

constexpr int toolCount = 11;
const sf::Color background(16, 16, 48);

// Tool n's picture in the fixture tree: a square of side 30 + n in a colour of its own,
// so that both its size and its pixels tell which file went into which slot.
unsigned int sideOf(int number)
{
    return 30u + static_cast<unsigned int>(number);
}

sf::Color colourOf(int number)
{
    static const sf::Color colours[toolCount] = {
        {255, 0, 0},   {0, 255, 0},   {0, 0, 255},     {255, 255, 0},   {255, 0, 255}, {0, 255, 255},
        {255, 255, 255}, {255, 128, 0}, {128, 0, 255}, {128, 128, 128}, {128, 128, 0},
    };
    return colours[number - 1];
}

/// The number of the picture that `sprite` shows, if it is one of `manager`'s own; 0 otherwise.
int numberShownBy(const ToolManager& manager, const sf::Sprite& sprite)
{
    for (int k = 0; k < toolCount; ++k)
        if (sprite.getTexture() == &manager.textures[k])
            return k + 1;
    return 0;
}

std::vector<SpriteNode*> nodesOf(const SpriteList& list)
{
    std::vector<SpriteNode*> nodes;
    for (SpriteNode* node = list.head; node != nullptr; node = node->next)
        nodes.push_back(node);
    return nodes;
}

std::vector<int> listedNumbers(const ToolManager& manager)
{
    std::vector<int> numbers;
    for (const SpriteNode* node : nodesOf(manager.tools))
        numbers.push_back(numberShownBy(manager, node->sprite));
    return numbers;
}

/// What a list looked like at one moment: its nodes, what each shows and where.
struct ListSnapshot
{
    explicit ListSnapshot(const ToolManager& manager)
        : nodes(nodesOf(manager.tools))
        , numbers(listedNumbers(manager))
        , tail(manager.tools.tail)
        , count(manager.tools.count)
    {
        for (const SpriteNode* node : nodes)
            positions.push_back(node->sprite.getPosition());
    }

    std::vector<SpriteNode*> nodes;
    std::vector<int> numbers;
    std::vector<sf::Vector2f> positions;
    SpriteNode* tail;
    int count;
};

void expectUnchanged(const ListSnapshot& before, const ToolManager& manager)
{
    const ListSnapshot now(manager);
    EXPECT_EQ(now.nodes, before.nodes);
    EXPECT_EQ(now.numbers, before.numbers);
    EXPECT_EQ(now.positions, before.positions);
    EXPECT_EQ(now.tail, before.tail);
    EXPECT_EQ(now.count, before.count);
}

/// The capacity and tool numbers that construction draws after seeding with `seed`.
struct Draws
{
    int capacity = 0;
    std::vector<int> numbers;
};

Draws replayConstruction(std::time_t seed)
{
    std::srand(static_cast<unsigned int>(seed));
    Draws draws;
    draws.capacity = std::rand() % 3 + 1;
    for (int i = 0; i < draws.capacity; ++i)
        draws.numbers.push_back(std::rand() % toolCount + 1);
    return draws;
}

// Construction seeds rand() from time(nullptr), which a test cannot set. Reading
// the clock before and after the build pins the seed down to one known second
// whenever both readings agree; a build that straddled a second boundary says
// nothing about that second, so it is built again. Building takes milliseconds,
// so a second attempt is rare and a fifth would mean the clock itself is broken.
template <class Build>
std::time_t buildWithinOneSecond(Build build)
{
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        const std::time_t before = std::time(nullptr);
        build();
        if (std::time(nullptr) == before)
            return before;
    }
    ADD_FAILURE() << "every build straddled a second boundary";
    return 0;
}

/// Appends `extra` tools, each showing another picture than the node before it,
/// so that the drawing order shows where neighbours overlap.
void appendDistinctTools(ToolManager& manager, int extra)
{
    manager.tools.capacity = manager.tools.count + extra;
    for (int i = 0; i < extra; ++i)
    {
        const int next = numberShownBy(manager, manager.tools.tail->sprite) % toolCount + 1;
        ASSERT_TRUE(manager.tools.push(manager.sprites[next - 1]));
    }
}

class ToolManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        tree = new TempDir();
        for (int n = 1; n <= toolCount; ++n)
            testing_support::writeSolidImage(tree->file(toolPicturePath(n)),
                                             sideOf(n), sideOf(n), colourOf(n));
    }

    static void TearDownTestSuite()
    {
        delete tree;
        tree = nullptr;
    }

    static TempDir* tree;
    ScopedWorkingDirectory inTree{tree->path()};
};

TempDir* ToolManagerTest::tree = nullptr;

TEST_F(ToolManagerTest, EachSlotHoldsThePictureOfItsNumberWhole)
{
    const ToolManager manager;
    for (int k = 0; k < toolCount; ++k)
    {
        SCOPED_TRACE("slot " + std::to_string(k));
        const unsigned int side = sideOf(k + 1);
        EXPECT_EQ(manager.textures[k].getSize(), sf::Vector2u(side, side));
        EXPECT_EQ(manager.sprites[k].getTexture(), &manager.textures[k]);
        EXPECT_EQ(manager.sprites[k].getTextureRect(), sf::IntRect(0, 0, int(side), int(side)));
        EXPECT_EQ(manager.sprites[k].getPosition(), sf::Vector2f(0.f, 0.f));
        EXPECT_EQ(manager.sprites[k].getScale(), sf::Vector2f(1.f, 1.f));
    }
}

TEST_F(ToolManagerTest, FreshObjectListsTheToolsDrawnAfterSeedingFromTheClock)
{
    std::optional<ToolManager> manager;
    const std::time_t seed = buildWithinOneSecond([&] { manager.emplace(); });
    const Draws expected = replayConstruction(seed);

    EXPECT_GE(manager->tools.count, 1);
    EXPECT_LE(manager->tools.count, 3);
    EXPECT_EQ(manager->tools.capacity, expected.capacity);
    EXPECT_EQ(manager->tools.count, expected.capacity);
    EXPECT_EQ(listedNumbers(*manager), expected.numbers);

    const std::vector<SpriteNode*> nodes = nodesOf(manager->tools);
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(manager->tools.tail, nodes.back());
    for (const SpriteNode* node : nodes)
    {
        const int number = numberShownBy(*manager, node->sprite);
        SCOPED_TRACE("tool " + std::to_string(number));
        ASSERT_NE(number, 0) << "a listed copy shows a texture that is not one of the eleven";
        const int side = int(sideOf(number));
        EXPECT_EQ(node->sprite.getTextureRect(), sf::IntRect(0, 0, side, side));
        EXPECT_EQ(node->sprite.getPosition(), sf::Vector2f(0.f, 0.f));
    }
}

TEST_F(ToolManagerTest, TwoObjectsBuiltInTheSameSecondListTheSameToolsInOrder)
{
    std::optional<ToolManager> first;
    std::optional<ToolManager> second;
    buildWithinOneSecond([&] {
        first.emplace();
        second.emplace();
    });

    EXPECT_EQ(second->tools.capacity, first->tools.capacity);
    EXPECT_EQ(listedNumbers(*second), listedNumbers(*first));
    // Each object's copies show its own textures, not the other's.
    for (int number : listedNumbers(*second))
        EXPECT_NE(number, 0);
}

TEST_F(ToolManagerTest, FillToolsOnAFullListAddsNothingYetDrawsItsNumbers)
{
    ToolManager manager;
    // A full list of four or more, so that stopping at the first refusal shows.
    appendDistinctTools(manager, 2);
    const ListSnapshot before(manager);
    ASSERT_EQ(manager.tools.count, manager.tools.capacity);

    std::srand(777);
    manager.fillTools();
    const int drawnNext = std::rand();

    expectUnchanged(before, manager);
    // The refused passes still use up one number each.
    std::srand(777);
    for (int i = 0; i < manager.tools.capacity; ++i)
        std::rand();
    EXPECT_EQ(std::rand(), drawnNext);
}

TEST_F(ToolManagerTest, FillToolsAppendsTheDrawnToolsWhileThereIsRoom)
{
    ToolManager manager;
    const std::vector<int> before = listedNumbers(manager);
    manager.tools.capacity = manager.tools.count + 2;

    std::srand(99);
    manager.fillTools();

    std::vector<int> expected = before;
    std::srand(99);
    expected.push_back(std::rand() % toolCount + 1);
    expected.push_back(std::rand() % toolCount + 1);
    EXPECT_EQ(listedNumbers(manager), expected);
    EXPECT_EQ(manager.tools.count, int(expected.size()));
}

/// Lists more tools than any capacity allows, then draws new capacities 30 times
/// (each of 1, 2 and 3 comes up), offering tools after each when `fill` is set:
/// the listed tools stay exactly as they were.
void expectNewCapacitiesLeaveTheToolsAlone(bool fill)
{
    ToolManager manager;
    appendDistinctTools(manager, 3);
    ASSERT_GT(manager.tools.count, 3);
    const ListSnapshot before(manager);

    std::srand(5);
    std::set<int> capacities;
    for (int i = 0; i < 30; ++i)
    {
        manager.pickCapacity();
        capacities.insert(manager.tools.capacity);
        if (fill)
            manager.fillTools();
        expectUnchanged(before, manager);
    }
    EXPECT_EQ(capacities, (std::set<int>{1, 2, 3}));
}

TEST_F(ToolManagerTest, PickCapacityLeavesTheListedToolsAloneEvenBelowTheirNumber)
{
    expectNewCapacitiesLeaveTheToolsAlone(false);
}

TEST_F(ToolManagerTest, FillToolsAfterACapacityBelowTheListedNumberAddsNothing)
{
    expectNewCapacitiesLeaveTheToolsAlone(true);
}

TEST_F(ToolManagerTest, PlaceToolSelectsByIndexWithinTheListAndMovesOnlyThatTool)
{
    ToolManager manager;
    appendDistinctTools(manager, 3);
    const std::vector<SpriteNode*> nodes = nodesOf(manager.tools);
    const int last = int(nodes.size()) - 1;

    struct Case
    {
        int index;
        int selected;
    };
    const Case cases[] = {
        {-3, 0}, {0, 0}, {1, 1}, {last, last}, {last + 1, last}, {last + 6, last},
    };

    std::vector<sf::Vector2f> expected(nodes.size(), sf::Vector2f(0.f, 0.f));
    float step = 1.f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE("index " + std::to_string(c.index));
        const sf::Vector2f position(10.f * step, 100.f + 5.f * step);
        step += 1.f;
        manager.placeTool(c.index, position);
        expected[std::size_t(c.selected)] = position;

        EXPECT_EQ(manager.tools.cursor, nodes[std::size_t(c.selected)]);
        EXPECT_EQ(ListSnapshot(manager).positions, expected);
    }
    EXPECT_EQ(nodesOf(manager.tools), nodes);
    for (int k = 0; k < toolCount; ++k)
        EXPECT_EQ(manager.sprites[k].getPosition(), sf::Vector2f(0.f, 0.f)) << "original sprite " << k << " moved";
}

TEST_F(ToolManagerTest, DrawToolsDrawsEveryListedToolHeadFirstAndReturnsTheTail)
{
    sf::RenderWindow window(sf::VideoMode(240, 80), "ToolManager");
    ToolManager manager;
    appendDistinctTools(manager, 3);
    const std::vector<SpriteNode*> nodes = nodesOf(manager.tools);

    // 20 pixels apart, every picture (31 pixels or wider) reaches over its
    // successor's left edge, so the one drawn later must be on top there.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        manager.placeTool(int(i), sf::Vector2f(20.f * float(i), 0.f));

    window.clear(background);
    const sf::Sprite drawn = manager.drawTools(window);
    window.display();
    const sf::Image frame = testing_support::captureWindow(window);

    for (std::size_t i = 0; i < nodes.size(); ++i)
    {
        const int number = numberShownBy(manager, nodes[i]->sprite);
        SCOPED_TRACE("node " + std::to_string(i) + ", tool " + std::to_string(number));
        EXPECT_EQ(frame.getPixel(20u * unsigned(i) + 10u, 10u), colourOf(number));
    }
    EXPECT_EQ(frame.getPixel(239u, 79u), background) << "drawTools touched the frame outside its tools";

    EXPECT_EQ(manager.tools.cursor, manager.tools.tail);
    EXPECT_EQ(drawn.getTexture(), manager.tools.tail->sprite.getTexture());
    EXPECT_EQ(drawn.getPosition(), manager.tools.tail->sprite.getPosition());
    EXPECT_EQ(drawn.getTextureRect(), manager.tools.tail->sprite.getTextureRect());
}

TEST_F(ToolManagerTest, FreshObjectDrawsItsToolsOverOneAnotherAtTheCornerTailOnTop)
{
    sf::RenderWindow window(sf::VideoMode(120, 80), "ToolManager");
    ToolManager manager;

    window.clear(background);
    const sf::Sprite drawn = manager.drawTools(window);
    window.display();
    const sf::Image frame = testing_support::captureWindow(window);

    const std::vector<int> numbers = listedNumbers(manager);
    const unsigned int widest = sideOf(*std::max_element(numbers.begin(), numbers.end()));
    EXPECT_EQ(frame.getPixel(0, 0), colourOf(numbers.back()));
    EXPECT_EQ(frame.getPixel(widest, widest), background);
    EXPECT_EQ(drawn.getPosition(), sf::Vector2f(0.f, 0.f));
    EXPECT_EQ(numberShownBy(manager, drawn), numbers.back());
    EXPECT_EQ(manager.tools.cursor, manager.tools.tail);
}

TEST_F(ToolManagerTest, RandomUpToStaysWithinOneToN)
{
    ToolManager manager;
    for (int n : {1, 2, 3, 11, 1000})
    {
        SCOPED_TRACE("n = " + std::to_string(n));
        std::srand(2024);
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i)
            seen.insert(manager.randomUpTo(n));
        EXPECT_GE(*seen.begin(), 1);
        EXPECT_LE(*seen.rbegin(), n);
        if (n <= toolCount)
        {
            EXPECT_EQ(int(seen.size()), n) << "some value from 1 to n never came up";
        }
    }
}

TEST(ToolManagerWithoutPictures, LeavesTheTexturesEmptyAndStillListsTools)
{
    const TempDir empty;
    const ScopedWorkingDirectory inEmpty(empty.path());
    const ToolManager manager;

    for (int k = 0; k < toolCount; ++k)
        EXPECT_EQ(manager.textures[k].getSize(), sf::Vector2u(0, 0)) << "slot " << k;
    EXPECT_GE(manager.tools.count, 1);
    EXPECT_LE(manager.tools.count, 3);
    EXPECT_EQ(manager.tools.count, manager.tools.capacity);
    for (int number : listedNumbers(manager))
        EXPECT_NE(number, 0);
}
} // namespace
