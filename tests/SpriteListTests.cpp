/*
 * Checks a bounded singly linked list of sprite copies through its public fields head, cursor,
 * tail, count and capacity, with the global operator new and delete replaced so a test can count
 * the heap blocks that a push or a destruction makes or frees. A parameterized test pushes past
 * several capacities, expecting one allocation and a tail append for each accepted push and
 * nothing once the list is full. Other tests check that a node keeps its own copy of the sprite,
 * that lowering capacity below count refuses pushes, that push never moves the cursor, and that
 * destruction frees exactly the nodes. Everything in the program allocates through these
 * operators, so only differences taken around one call are compared.
 */
#include "SpriteList.hpp"
#include "Printers.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

// Every allocation of this test program is counted, per thread, so a test can
// tell how many nodes a push or a destruction made or gave back.
namespace
{
thread_local std::size_t allocations = 0;
thread_local std::size_t releases = 0;
} // namespace

// The counter goes up before malloc, so an allocation that fails and throws is still counted; a
// zero size is raised to one because malloc of zero may return null.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Deleting null does nothing in the language, so it is not counted as a release.
void operator delete(void* memory) noexcept
{
    if (memory == nullptr)
        return;
    ++releases;
    std::free(memory);
}

// Sized deletes forward to the unsized form so each block is counted once, whichever form the
// compiler picks.
void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

namespace
{
// Walking head to null along next gives the push order, which the capacity test compares with what
// it pushed.
std::vector<sf::Vector2f> positionsFromHead(const SpriteList& list)
{
    std::vector<sf::Vector2f> positions;
    for (const SpriteNode* node = list.head; node != nullptr; node = node->next)
        positions.push_back(node->sprite.getPosition());
    return positions;
}

class SpriteListCapacity : public ::testing::TestWithParam<int>
{
};

TEST_P(SpriteListCapacity, AcceptsUpToTheCapacityInPushOrderAndThenRefusesWithoutAllocating)
{
    const int capacity = GetParam();
    SpriteList list(capacity);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.cursor, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, capacity);

    std::vector<sf::Vector2f> pushed;
    // Pushing two past the capacity gives at least two refusals even at capacity 0, where every
    // push is refused.
    for (int push = 0; push < capacity + 2; ++push)
    {
        SCOPED_TRACE(::testing::Message() << "push " << push + 1);
        sf::Sprite sprite;
        // Each sprite gets its own x, so the third push sits at x = 30 and order mismatches show.
        sprite.setPosition(10.f * static_cast<float>(push + 1), 0.f);
        SpriteNode* const headBefore = list.head;
        SpriteNode* const tailBefore = list.tail;
        const int countBefore = list.count;

        // Counting only around push leaves out the sprite, the trace message and the vector
        // growth.
        const std::size_t allocationsBefore = allocations;
        const bool accepted = list.push(sprite);
        const std::size_t allocated = allocations - allocationsBefore;

        if (push < capacity)
        {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(allocated, 1u);
            EXPECT_EQ(list.count, push + 1);
            ASSERT_NE(list.tail, nullptr);
            EXPECT_EQ(list.tail->sprite.getPosition(), sprite.getPosition());
            EXPECT_EQ(list.tail->next, nullptr);
            pushed.push_back(sprite.getPosition());
        }
        else
        {
            // A refused push must leave head, tail and count as they were and allocate nothing.
            EXPECT_FALSE(accepted);
            EXPECT_EQ(allocated, 0u);
            EXPECT_EQ(list.head, headBefore);
            EXPECT_EQ(list.tail, tailBefore);
            EXPECT_EQ(list.count, countBefore);
        }
    }
    EXPECT_EQ(list.capacity, capacity);
    EXPECT_EQ(list.count, capacity);
    EXPECT_EQ(positionsFromHead(list), pushed);
}

// 0 refuses from the start, 1 makes head and tail the same node, and 3 has an interior link.
INSTANTIATE_TEST_SUITE_P(Capacities, SpriteListCapacity, ::testing::Values(0, 1, 3));

TEST(SpriteList, NodeKeepsTheSpriteAsItWasAtThePushAndSharesItsTexture)
{
    sf::Texture texture;
    ASSERT_TRUE(texture.create(8, 8));
    sf::Texture otherTexture;
    ASSERT_TRUE(otherTexture.create(8, 8));
    SpriteList list(3);
    {
        sf::Sprite caller(texture, sf::IntRect(2, 2, 4, 4));
        caller.setColor(sf::Color(10, 20, 30, 40));
        caller.setPosition(5.f, 6.f);
        caller.setScale(2.f, 3.f);
        caller.setRotation(30.f);
        caller.setOrigin(1.f, 1.f);
        ASSERT_TRUE(list.push(caller));

        // Every property is changed after the push, texture included, and the caller then dies at
        // the brace; the node must still show the old values and point at the first texture
        // object.
        caller.setTexture(otherTexture, true);
        caller.setColor(sf::Color::Red);
        caller.setPosition(500.f, 600.f);
        caller.setScale(0.5f, 0.5f);
        caller.setRotation(90.f);
        caller.setOrigin(0.f, 0.f);
    }

    ASSERT_NE(list.head, nullptr);
    const sf::Sprite& copy = list.head->sprite;
    EXPECT_EQ(copy.getTexture(), &texture);
    EXPECT_EQ(copy.getTextureRect(), sf::IntRect(2, 2, 4, 4));
    EXPECT_EQ(copy.getColor(), sf::Color(10, 20, 30, 40));
    EXPECT_EQ(copy.getPosition(), sf::Vector2f(5.f, 6.f));
    EXPECT_EQ(copy.getScale(), sf::Vector2f(2.f, 3.f));
    EXPECT_FLOAT_EQ(copy.getRotation(), 30.f);
    EXPECT_EQ(copy.getOrigin(), sf::Vector2f(1.f, 1.f));
}

TEST(SpriteList, CapacityLoweredBelowTheCountRefusesEveryPushWithoutAllocating)
{
    const sf::Sprite sprite;
    SpriteList list(4);
    for (int push = 0; push < 4; ++push)
        ASSERT_TRUE(list.push(sprite));
    SpriteNode* const tail = list.tail;

    // Setting capacity straight to 3, 1, 0 and -1 with count at 4 must refuse every push, and the
    // tail's next must stay null.
    for (int capacity : {3, 1, 0, -1})
    {
        SCOPED_TRACE(::testing::Message() << "capacity " << capacity);
        list.capacity = capacity;
        const std::size_t allocationsBefore = allocations;
        EXPECT_FALSE(list.push(sprite));
        EXPECT_EQ(allocations - allocationsBefore, 0u);
        EXPECT_EQ(list.count, 4);
        EXPECT_EQ(list.tail, tail);
        EXPECT_EQ(tail->next, nullptr);
    }
}

// The cursor starts null, and no push, whether accepted or refused, moves it from head or tail.
TEST(SpriteList, PushLeavesTheCursorWhereTheReaderPutIt)
{
    const sf::Sprite sprite;
    SpriteList list(2);

    ASSERT_TRUE(list.push(sprite));
    EXPECT_EQ(list.cursor, nullptr);

    list.cursor = list.head;
    ASSERT_TRUE(list.push(sprite));
    EXPECT_EQ(list.cursor, list.head);
    ASSERT_FALSE(list.push(sprite));
    EXPECT_EQ(list.cursor, list.head);

    list.cursor = list.tail;
    ASSERT_FALSE(list.push(sprite));
    EXPECT_EQ(list.cursor, list.tail);
}

TEST(SpriteList, DestructionGivesBackEveryNodeAndNothingElse)
{
    struct Case
    {
        int capacity;
        int pushes;
        std::size_t nodes;
    };
    // Each case's node count is the smaller of capacity and pushes; for example, {3, 5, 3} makes
    // two refused pushes that allocate nothing.
    const Case cases[] = {{3, 5, 3}, {3, 1, 1}, {4, 0, 0}, {0, 2, 0}};
    const sf::Sprite sprite;
    for (const Case& filled : cases)
    {
        SCOPED_TRACE(::testing::Message() << "capacity " << filled.capacity << ", " << filled.pushes << " pushes");
        const std::size_t allocationsBefore = allocations;
        const std::size_t releasesBefore = releases;
        std::size_t releasesBeforeDestruction = 0;
        {
            SpriteList list(filled.capacity);
            for (int push = 0; push < filled.pushes; ++push)
                list.push(sprite);
            // Reading releases before the scope ends separates frees made while pushing (none
            // expected) from the destructor's.
            releasesBeforeDestruction = releases;
        }
        EXPECT_EQ(allocations - allocationsBefore, filled.nodes);
        EXPECT_EQ(releasesBeforeDestruction, releasesBefore);
        EXPECT_EQ(releases - releasesBeforeDestruction, filled.nodes);
    }
}
} // namespace
