#include "Layout.hpp"
#include "Game.hpp"
#include "SceneFixture.hpp"
#include "Files.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"
#include "WindowCapture.hpp"
#include "XEventSender.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using testing_support::Pinned;
using testing_support::stepDistance;
using Key = sf::Keyboard::Key;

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
        testing_support::writeSolidImage(where.file(Layout::character.path), 128, 64, sf::Color::Red);
        testing_support::writeSolidImage(where.file(Layout::aquarium.path), 4, 4, sf::Color::Blue);
        testing_support::writeSolidImage(where.file(Layout::balloons[0].path), 50, 10, sf::Color::Green);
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
    EXPECT_EQ(game->scene.window.getSize(), sf::Vector2u(Layout::windowWidth, Layout::windowHeight));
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
        {"W", {sf::Keyboard::W}, RowUp, DirectionUp, {0.f, 1.f}},
        {"S", {sf::Keyboard::S}, RowDown, DirectionDown, {0.f, -1.f}},
        {"A", {sf::Keyboard::A}, RowLeft, DirectionLeft, {1.f, 0.f}},
        {"D", {sf::Keyboard::D}, RowRight, DirectionRight, {-1.f, 0.f}},
        {"W+S", {sf::Keyboard::S, sf::Keyboard::W}, RowUp, DirectionUp, {0.f, 1.f}},
        {"W+D", {sf::Keyboard::D, sf::Keyboard::W}, RowUp, DirectionUp, {0.f, 1.f}},
        {"S+A", {sf::Keyboard::A, sf::Keyboard::S}, RowDown, DirectionDown, {0.f, -1.f}},
        {"A+D", {sf::Keyboard::D, sf::Keyboard::A}, RowLeft, DirectionLeft, {1.f, 0.f}},
        {"S+A+D", {sf::Keyboard::D, sf::Keyboard::A, sf::Keyboard::S}, RowDown, DirectionDown, {0.f, -1.f}},
        {"W+S+A+D", {sf::Keyboard::D, sf::Keyboard::A, sf::Keyboard::S, sf::Keyboard::W}, RowUp, DirectionUp, {0.f, 1.f}},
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
        EXPECT_NEAR(floorPosition().x - before.x, c.move.x * stepDistance(), 1e-3f);
        EXPECT_NEAR(floorPosition().y - before.y, c.move.y * stepDistance(), 1e-3f);
    }
}

TEST_F(GameTest, UpdateWithoutAHeldKeyTakesNoStep)
{
    const sf::Vector2f before = floorPosition();
    for (int n = 0; n < 10; ++n)
        game->update(fixedStep);

    EXPECT_EQ(floorPosition(), before);
    EXPECT_EQ(game->scene.lastDirection, NoDirection);
    EXPECT_EQ(game->scene.player.elapsed, sf::Time::Zero);
}

TEST_F(GameTest, PressAndReleaseDrainedTogetherTakeNoStep)
{
    const sf::Vector2f before = floorPosition();
    game->handleKey(sf::Keyboard::W, true);
    game->handleKey(sf::Keyboard::W, false);
    game->update(fixedStep);
    EXPECT_EQ(floorPosition(), before);
    EXPECT_EQ(game->scene.lastDirection, NoDirection);

    // W pressed and released around a press of D: only D is left held.
    game->handleKey(sf::Keyboard::W, true);
    game->handleKey(sf::Keyboard::D, true);
    game->handleKey(sf::Keyboard::W, false);
    game->update(fixedStep);
    EXPECT_EQ(game->scene.lastDirection, DirectionRight);
    EXPECT_NEAR(floorPosition().x - before.x, -stepDistance(), 1e-3f);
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
    EXPECT_EQ(game->scene.lastDirection, DirectionDown);
    EXPECT_EQ(aquariumBalloonColumn(), 2);

    // Away from the water, the next update shows the balloon closed.
    game->handleKey(sf::Keyboard::S, false);
    game->scene.aquarium.sprite.setPosition(0.f, 0.f);
    game->update(fixedStep);
    EXPECT_EQ(aquariumBalloonColumn(), 0);
}

TEST_F(GameTest, EveryPassDrawsTheSceneAsItStandsAndOnlyAPassPastTheStepUpdatesFirst)
{
    hold({sf::Keyboard::D});
    sf::Time accumulator = sf::Time::Zero;
    Scene& scene = game->scene;
    // What a frame drawn now would show.
    const auto current = [&scene] {
        scene.render();
        return testing_support::captureWindow(scene.window);
    };

    // Past the step: the pass updates first, so its frame shows the house one step on.
    const sf::Vector2f before = floorPosition();
    game->runPass(accumulator, sf::microseconds(16667));
    const sf::Image stepped = testing_support::captureWindow(scene.window);
    EXPECT_NEAR(floorPosition().x - before.x, -stepDistance(), 1e-3f);
    EXPECT_TRUE(testing_support::samePixels(stepped, current())) << "the frame of an updating pass";

    // Not past the step: no update, and still a frame, of the scene as it stands now.
    scene.aquarium.sprite.move(-200.f, 0.f);
    const sf::Vector2f unmoved = floorPosition();
    game->runPass(accumulator, sf::microseconds(1));
    const sf::Image drawn = testing_support::captureWindow(scene.window);
    EXPECT_EQ(floorPosition(), unmoved);
    EXPECT_FALSE(testing_support::samePixels(drawn, stepped)) << "no frame was drawn";
    EXPECT_TRUE(testing_support::samePixels(drawn, current())) << "the frame of a pass without an update";
}

/// The fixture game, whose window gets X events queued by the test, as if they
/// came from the server, for the main loop's drain to read.
class GamePlayEventTest : public GameTest
{
protected:
    GamePlayEventTest()
        : events(game->scene.window.getSystemHandle())
    {
    }

    /// Drains the window's events the way the main loop does until `done` holds; false after two seconds.
    template <class Done>
    bool drainUntil(Done done)
    {
        for (int wait = 0; wait < 200 && !done(); ++wait)
        {
            game->pollEvents();
            sf::sleep(sf::milliseconds(10));
        }
        return done();
    }

    testing_support::XEventSender events;
};

TEST_F(GamePlayEventTest, OnlyAPassThatUpdatesDrainsTheEventsAndItsUpdateActsOnThem)
{
    events.keyPress("d");
    events.sync();
    sf::sleep(sf::milliseconds(50)); // time for the server to hand the press over

    sf::Time accumulator = sf::Time::Zero;
    for (int pass = 0; pass < 5; ++pass)
        game->runPass(accumulator, sf::microseconds(1000));
    EXPECT_FALSE(game->keyRight) << "a pass without an update read the queued press";

    // The first pass that reads the press walks with it at once.
    for (int pass = 0; pass < 200 && !game->keyRight; ++pass)
    {
        game->runPass(accumulator, sf::microseconds(16667));
        sf::sleep(sf::milliseconds(10));
    }
    ASSERT_TRUE(game->keyRight) << "the press of D never arrived";
    EXPECT_EQ(game->scene.lastDirection, DirectionRight) << "the update ran before the drain";
}

TEST_F(GamePlayEventTest, AHeldKeyWalksOnWhenTheFocusGoesAndComesBack)
{
    events.keyPress("d");
    events.sync();
    ASSERT_TRUE(drainUntil([this] { return game->keyRight; })) << "the press of D never arrived";

    // The window loses the keyboard and gets it back while D stays down. S goes
    // down after, to show when the drain has read that far, and up again.
    events.focusOut();
    events.focusIn();
    events.keyPress("s");
    events.sync();
    ASSERT_TRUE(drainUntil([this] { return game->keyDown; })) << "the press of S never arrived";
    events.keyRelease("s");
    events.sync();
    ASSERT_TRUE(drainUntil([this] { return !game->keyDown; })) << "the release of S never arrived";

    const sf::Vector2f before = floorPosition();
    game->update(fixedStep);
    EXPECT_EQ(game->scene.lastDirection, DirectionRight) << "D is still held";
    EXPECT_NEAR(floorPosition().x - before.x, -stepDistance(), 1e-3f) << "and the house goes on scrolling";
}

/// A game on the committed tree whose window gets X events queued by the test,
/// as if they came from the server, before the title screen reads them.
class GameTitleScreenTest : public ::testing::Test
{
protected:
    GameTitleScreenTest()
        : game()
        , events(game->scene.window.getSystemHandle())
        , watchdog(game->scene.window.getSystemHandle(), 20.f)
    {
        // What the window's creation brought in is not the test's.
        sendMarker();
        pollUntilMarker();
    }

    /// F12 pressed: sent after the test's events, it shows where they end.
    void sendMarker()
    {
        events.keyPress("F12");
        events.sync();
    }

    /// The window's events before the marker, read straight from the window.
    std::vector<sf::Event> pollUntilMarker()
    {
        std::vector<sf::Event> polled;
        for (int wait = 0; wait < 500; ++wait)
        {
            sf::Event event;
            while (game->scene.window.pollEvent(event))
            {
                if (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::F12)
                    return polled;
                polled.push_back(event);
            }
            sf::sleep(sf::milliseconds(10));
        }
        ADD_FAILURE() << "the marker never arrived";
        return polled;
    }

    /// A key release with no press before it, the pointer coming in, moving,
    /// clicking and scrolling, the focus going and coming back, a resize and
    /// back, the pointer leaving: none of them may end the title screen.
    void sendEventsToIgnore()
    {
        events.keyRelease("x");
        events.pointerEnter();
        events.pointerMotion(300, 200);
        events.buttonPress(1, 300, 200);
        events.buttonRelease(1, 300, 200);
        events.buttonPress(4, 300, 200);
        events.buttonRelease(4, 300, 200);
        events.focusOut();
        events.focusIn();
        events.configure(1000, 600);
        events.configure(Layout::windowWidth, Layout::windowHeight);
        events.pointerLeave();
    }

    testing_support::Pinned<Game> game;
    testing_support::XEventSender events;
    testing_support::CloseRequestWatchdog watchdog;
};

std::string typeName(sf::Event::EventType type)
{
    switch (type)
    {
        case sf::Event::Closed: return "closed";
        case sf::Event::Resized: return "resized";
        case sf::Event::LostFocus: return "lost focus";
        case sf::Event::GainedFocus: return "gained focus";
        case sf::Event::TextEntered: return "text entered";
        case sf::Event::KeyPressed: return "key pressed";
        case sf::Event::KeyReleased: return "key released";
        case sf::Event::MouseWheelMoved: return "wheel moved";
        case sf::Event::MouseWheelScrolled: return "wheel scrolled";
        case sf::Event::MouseButtonPressed: return "button pressed";
        case sf::Event::MouseButtonReleased: return "button released";
        case sf::Event::MouseMoved: return "pointer moved";
        case sf::Event::MouseEntered: return "pointer entered";
        case sf::Event::MouseLeft: return "pointer left";
        default: return "event of type " + std::to_string(type);
    }
}

std::string describe(const sf::Event& event)
{
    switch (event.type)
    {
        case sf::Event::KeyPressed:
        case sf::Event::KeyReleased: return typeName(event.type) + ", code " + std::to_string(event.key.code);
        case sf::Event::MouseButtonPressed:
        case sf::Event::MouseButtonReleased:
            return typeName(event.type) + ", button " + std::to_string(event.mouseButton.button);
        case sf::Event::Resized:
            return "resized to " + std::to_string(event.size.width) + "x" + std::to_string(event.size.height);
        default: return typeName(event.type);
    }
}

std::vector<std::string> describe(const std::vector<sf::Event>& events)
{
    std::vector<std::string> lines;
    for (const sf::Event& event : events)
        lines.push_back(describe(event));
    return lines;
}

/// Focus and crossing events also come from other programs' windows on the same server.
std::vector<sf::Event> withoutOthersEvents(std::vector<sf::Event> events)
{
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const sf::Event& event) {
                                    return event.type == sf::Event::LostFocus || event.type == sf::Event::GainedFocus ||
                                           event.type == sf::Event::MouseEntered || event.type == sf::Event::MouseLeft;
                                }),
                 events.end());
    return events;
}

TEST_F(GameTitleScreenTest, IgnoresReleasesMouseFocusAndResizesAndStartsOnAKeyWithoutACode)
{
    // First read straight from the window: this is what the title screen is given.
    sendEventsToIgnore();
    events.keyPress("Print");
    sendMarker();
    const std::vector<sf::Event> arrived = pollUntilMarker();

    const sf::Event::EventType expected[] = {
        sf::Event::KeyReleased,        sf::Event::MouseEntered,        sf::Event::MouseMoved,
        sf::Event::MouseButtonPressed, sf::Event::MouseButtonReleased, sf::Event::MouseWheelScrolled,
        sf::Event::LostFocus,          sf::Event::GainedFocus,         sf::Event::Resized,
        sf::Event::Resized,            sf::Event::MouseLeft,           sf::Event::KeyPressed,
    };
    // In this order, give or take events of other programs' windows between them.
    std::vector<std::string> seen;
    for (const sf::Event& event : arrived)
        if (seen.size() < std::size(expected) && event.type == expected[seen.size()])
            seen.push_back(describe(event));
    ASSERT_EQ(seen.size(), std::size(expected)) << "arrived: " << ::testing::PrintToString(describe(arrived));
    EXPECT_EQ(seen[0], "key released, code " + std::to_string(sf::Keyboard::X));
    EXPECT_EQ(seen[3], "button pressed, button " + std::to_string(sf::Mouse::Left));
    EXPECT_EQ(seen[8], "resized to 1000x600");
    EXPECT_EQ(seen[9], "resized to " + std::to_string(Layout::windowWidth) + "x" + std::to_string(Layout::windowHeight));
    EXPECT_EQ(seen[11], "key pressed, code " + std::to_string(sf::Keyboard::Unknown)) << "Print has an SFML code";

    // The same again, for the title screen: only the key press ends it, and the
    // marker behind that press is left queued for the main loop.
    sendEventsToIgnore();
    events.keyPress("Print");
    sendMarker();
    game->showMenu();

    EXPECT_TRUE(game->scene.window.isOpen());
    EXPECT_EQ(describe(withoutOthersEvents(pollUntilMarker())), std::vector<std::string>())
        << "the title screen ended before the key press";
}

TEST_F(GameTitleScreenTest, CloseRequestQueuedBeforeAKeyPressWins)
{
    events.closeRequest();
    events.keyPress("Return");
    events.sync();
    game->showMenu();

    EXPECT_FALSE(game->scene.window.isOpen());
}

TEST_F(GameTitleScreenTest, KeyPressQueuedBeforeACloseRequestStartsAndTheMainLoopGetsTheRequest)
{
    events.keyPress("Return");
    events.closeRequest();
    events.sync();
    game->showMenu();
    ASSERT_TRUE(game->scene.window.isOpen());

    game->pollEvents();
    EXPECT_FALSE(game->scene.window.isOpen());
}
} // namespace
