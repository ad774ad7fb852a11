#include "Game.hpp"
#include "TestSupport.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using testing_support::Pinned;
using Key = sf::Keyboard::Key;

constexpr float stepPixels = 200.f * 0.016666f; // the house's speed times one fixed step

/// A tree with only the pictures these tests look at: a plain character sheet
/// (8 x 4 frames of 16 x 16), a small aquarium and the aquarium's balloon sheet
/// (5 frames of 10 x 10). Everything else is missing, so no furniture or wall
/// stands in the way and the house scrolls freely.
class GameTest : public ::testing::Test
{
protected:
    GameTest()
        : folder()
        , inFolder(writeTree(folder))
        , game()
    {
    }

    static const std::filesystem::path& writeTree(const testing_support::TempDir& where)
    {
        testing_support::writeSolidImage(where.file("src/Images/chara_original.png"), 128, 64, sf::Color::Red);
        testing_support::writeSolidImage(where.file("src/Images/cenario/aquario.png"), 4, 4, sf::Color::Blue);
        testing_support::writeSolidImage(where.file("src/Images/lista_balao2.png"), 50, 10, sf::Color::Green);
        return where.path();
    }

    void hold(std::initializer_list<Key> keys)
    {
        for (Key key : keys)
            game->handleKey(key, true);
    }

    sf::Vector2f floorPosition() const { return game->scene.floor.sprite.getPosition(); }

    /// Lays the aquarium over the character, so its balloon opens on the next update.
    void touchAquarium()
    {
        const sf::Vector2f character = game->scene.player.sprite.getPosition();
        game->scene.aquarium.sprite.setPosition(character.x - 10.f, character.y - 10.f);
    }

    int aquariumBalloonColumn() const
    {
        const SpriteAnimation& balloon = game->scene.balloons[0];
        return balloon.sprite.getTextureRect().left / static_cast<int>(balloon.frameWidth);
    }

    testing_support::TempDir folder;
    testing_support::ScopedWorkingDirectory inFolder;
    Pinned<Game> game;
};

TEST(GameLoop, AnUpdateRunsOnlyWhenTheGatheredTimeExceedsTheStepAndTheRestIsDropped)
{
    struct Pass
    {
        int elapsed; ///< microseconds since the previous pass
        bool update;
        int left; ///< microseconds gathered after the pass
    };
    struct Case
    {
        const char* what;
        std::vector<Pass> passes;
    };
    const Case cases[] = {
        {"exactly one step", {{16666, false, 16666}}},
        {"one microsecond more than a step", {{16667, true, 0}}},
        {"exactly one step, then a microsecond", {{16666, false, 16666}, {1, true, 0}}},
        {"a stall of two seconds", {{2000000, true, 0}, {8333, false, 8333}}},
        // Two passes make exactly 16,666, which is not more than the step.
        {"passes of 8,333",
         {{8333, false, 8333}, {8333, false, 16666}, {8333, true, 0}, {8333, false, 8333}, {8333, false, 16666},
          {8333, true, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        sf::Time accumulator = sf::Time::Zero;
        int number = 0;
        for (const Pass& pass : c.passes)
        {
            SCOPED_TRACE("pass " + std::to_string(++number));
            EXPECT_EQ(Game::stepDue(accumulator, sf::microseconds(pass.elapsed)), pass.update);
            EXPECT_EQ(accumulator.asMicroseconds(), pass.left);
        }
    }
}

TEST_F(GameTest, StartsWithTheSceneOpenAndNoKeyHeld)
{
    EXPECT_EQ(fixedStep, sf::microseconds(16666));
    EXPECT_TRUE(game->scene.window.isOpen());
    EXPECT_EQ(game->scene.window.getSize(), sf::Vector2u(1240, 720));
    EXPECT_FALSE(game->keyUp);
    EXPECT_FALSE(game->keyDown);
    EXPECT_FALSE(game->keyLeft);
    EXPECT_FALSE(game->keyRight);
}

TEST_F(GameTest, DirectionKeysSetAndClearOnlyTheirOwnFlag)
{
    struct Case
    {
        Key key;
        bool Game::*flag;
    };
    const Case cases[] = {
        {sf::Keyboard::W, &Game::keyUp},
        {sf::Keyboard::S, &Game::keyDown},
        {sf::Keyboard::A, &Game::keyLeft},
        {sf::Keyboard::D, &Game::keyRight},
    };
    bool Game::*const flags[] = {&Game::keyUp, &Game::keyDown, &Game::keyLeft, &Game::keyRight};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("key code " + std::to_string(c.key));
        game->handleKey(c.key, true);
        for (bool Game::*flag : flags)
            EXPECT_EQ((*game).*flag, flag == c.flag);
        game->handleKey(c.key, true); // a repeated press keeps it held
        EXPECT_TRUE((*game).*c.flag);
        game->handleKey(c.key, false);
        for (bool Game::*flag : flags)
            EXPECT_FALSE((*game).*flag);
    }
}

TEST_F(GameTest, OtherKeysChangeNoFlag)
{
    const Key others[] = {sf::Keyboard::Escape, sf::Keyboard::R,     sf::Keyboard::Up,   sf::Keyboard::Down,
                          sf::Keyboard::Left,   sf::Keyboard::Right, sf::Keyboard::Space, sf::Keyboard::Z,
                          sf::Keyboard::E,      sf::Keyboard::Enter, sf::Keyboard::Unknown};
    for (bool held : {false, true})
    {
        game->keyUp = game->keyDown = game->keyLeft = game->keyRight = held;
        for (Key key : others)
        {
            SCOPED_TRACE("key code " + std::to_string(key) + (held ? ", all flags set" : ", no flag set"));
            game->handleKey(key, true);
            game->handleKey(key, !held);
            EXPECT_EQ(game->keyUp, held);
            EXPECT_EQ(game->keyDown, held);
            EXPECT_EQ(game->keyLeft, held);
            EXPECT_EQ(game->keyRight, held);
        }
    }
}

TEST_F(GameTest, UpdateWalksOnlyTheFirstHeldOfWSAD)
{
    struct Case
    {
        const char* held;
        std::initializer_list<Key> keys;
        int row;           // sheet row of the step taken
        int direction;     // direction code the step records
        sf::Vector2f move; // how far the house scrolls, in steps
    };
    const Case cases[] = {
        {"W", {sf::Keyboard::W}, 1, 0, {0.f, 1.f}},
        {"S", {sf::Keyboard::S}, 0, 1, {0.f, -1.f}},
        {"A", {sf::Keyboard::A}, 2, 2, {1.f, 0.f}},
        {"D", {sf::Keyboard::D}, 3, 3, {-1.f, 0.f}},
        {"W+S", {sf::Keyboard::S, sf::Keyboard::W}, 1, 0, {0.f, 1.f}},
        {"W+D", {sf::Keyboard::D, sf::Keyboard::W}, 1, 0, {0.f, 1.f}},
        {"S+A", {sf::Keyboard::A, sf::Keyboard::S}, 0, 1, {0.f, -1.f}},
        {"A+D", {sf::Keyboard::D, sf::Keyboard::A}, 2, 2, {1.f, 0.f}},
        {"S+A+D", {sf::Keyboard::D, sf::Keyboard::A, sf::Keyboard::S}, 0, 1, {0.f, -1.f}},
        {"W+S+A+D", {sf::Keyboard::D, sf::Keyboard::A, sf::Keyboard::S, sf::Keyboard::W}, 1, 0, {0.f, 1.f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("held: ") + c.held);
        game->keyUp = game->keyDown = game->keyLeft = game->keyRight = false;
        hold(c.keys);
        const sf::Vector2f before = floorPosition();

        game->update(fixedStep);

        EXPECT_EQ(game->scene.player.row, c.row);
        EXPECT_EQ(game->scene.lastDirection, c.direction);
        EXPECT_NEAR(floorPosition().x - before.x, c.move.x * stepPixels, 1e-3f);
        EXPECT_NEAR(floorPosition().y - before.y, c.move.y * stepPixels, 1e-3f);
    }
}

TEST_F(GameTest, UpdateWithoutAHeldKeyTakesNoStep)
{
    const sf::Vector2f before = floorPosition();
    for (int n = 0; n < 10; ++n)
        game->update(fixedStep);

    EXPECT_EQ(floorPosition(), before);
    EXPECT_EQ(game->scene.lastDirection, 4);
    EXPECT_EQ(game->scene.player.elapsed, sf::Time::Zero);
}

TEST_F(GameTest, PressAndReleaseDrainedTogetherTakeNoStep)
{
    const sf::Vector2f before = floorPosition();
    game->handleKey(sf::Keyboard::W, true);
    game->handleKey(sf::Keyboard::W, false);
    game->update(fixedStep);
    EXPECT_EQ(floorPosition(), before);
    EXPECT_EQ(game->scene.lastDirection, 4);

    // W pressed and released around a press of D: only D is left held.
    game->handleKey(sf::Keyboard::W, true);
    game->handleKey(sf::Keyboard::D, true);
    game->handleKey(sf::Keyboard::W, false);
    game->update(fixedStep);
    EXPECT_EQ(game->scene.lastDirection, 3);
    EXPECT_NEAR(floorPosition().x - before.x, -stepPixels, 1e-3f);
}

TEST_F(GameTest, UpdateStepsByTheTimeItIsGiven)
{
    hold({sf::Keyboard::A});
    const sf::Vector2f before = floorPosition();
    game->update(sf::seconds(0.25f));
    EXPECT_NEAR(floorPosition().x - before.x, 50.f, 1e-3f);
    EXPECT_EQ(floorPosition().y, before.y);
}

TEST_F(GameTest, UpdateRunsTheBalloonsWithOrWithoutAStep)
{
    touchAquarium();
    ASSERT_EQ(aquariumBalloonColumn(), 0);

    // One balloon frame lasts 0.1 s: no key held, the balloon still opens.
    game->update(sf::seconds(0.1f));
    EXPECT_EQ(aquariumBalloonColumn(), 1);

    hold({sf::Keyboard::S});
    game->update(sf::seconds(0.1f));
    EXPECT_EQ(game->scene.lastDirection, 1);
    EXPECT_EQ(aquariumBalloonColumn(), 2);

    // Away from the water, the next update shows the balloon closed.
    game->handleKey(sf::Keyboard::S, false);
    game->scene.aquarium.sprite.setPosition(0.f, 0.f);
    game->update(fixedStep);
    EXPECT_EQ(aquariumBalloonColumn(), 0);
}
} // namespace
