#pragma once

#include "Scene.hpp"

#include <SFML/System/Time.hpp>
#include <SFML/Window/Keyboard.hpp>

/// The length of every simulation step: 1/60 second, held as 16,666 microseconds.
extern const sf::Time fixedStep;

/// The most frames a second the window shows, on the title screen and in play.
inline constexpr unsigned int frameRateLimit = 120;

/// The game: owns the scene, turns W, S, A, D into direction flags, shows the
/// title screen and runs the fixed-step main loop until the window closes.
class Game
{
public:
    Game();
    ~Game();

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Title screen, music switch, then the main loop; returns once the window is closed.
    void run();

    /// One pass of the main loop: past the step, drains the events and runs one update; draws a frame either way.
    void runPass(sf::Time& accumulator, sf::Time elapsed);

    /// One pass's clock: adds `elapsed`; above fixedStep (strictly) resets to zero and returns true (one update).
    static bool stepDue(sf::Time& accumulator, sf::Time elapsed);

    /// Blocks until a key other than Escape is pressed (play) or the window is closed (quit).
    void showMenu();

    /// Drains the window's events: close requests and the direction keys.
    void pollEvents();

    /// Sets the flag of W, S, A or D to `pressed`; other keys change nothing.
    void handleKey(sf::Keyboard::Key code, bool pressed);

    /// One step of `dt`: a movement step for the first held of W, S, A, D, then the balloons.
    void update(sf::Time dt);

    /// Draws one frame; the main loop calls Scene::render itself, so nothing calls this.
    void render();

    Scene scene;
    bool keyUp;
    bool keyDown;
    bool keyLeft;
    bool keyRight;
};
