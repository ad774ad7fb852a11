/*
 * Runs the game: the scene is built at the layout's window size with no key held, then run shows
 * the title screen, switches to the game music and calls runPass until the window closes. Each
 * pass adds the clock's elapsed time to an accumulator that persists across passes; stepDue lets
 * at most one fixed step through, and only then are events read into the four key flags and one
 * update made. A frame is drawn on every pass.
 */
#include "Game.hpp"

#include "Layout.hpp"
#include "Numbering.hpp"
#include "TexturedSprite.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

const sf::Time fixedStep = sf::seconds(1.f / 60.f);

Game::Game()
    : scene(Layout::windowWidth, Layout::windowHeight)
    , keyUp(false)
    , keyDown(false)
    , keyLeft(false)
    , keyRight(false)
{
}

Game::~Game()
{
}

void Game::run()
{
    // Started before the title screen, so the first restart includes the time spent there, and the
    // first pass of the main loop steps at once.
    sf::Clock clock;
    sf::Time accumulator = sf::Time::Zero;
    scene.window.setFramerateLimit(frameRateLimit);

    showMenu();

    scene.menuMusic.music.stop();
    scene.gameMusic.playMusic();
    scene.waterDrip.playSound();

    // If the title screen closed the window, this loop never runs and run returns.
    while (scene.window.isOpen())
        runPass(accumulator, clock.restart());
}

void Game::runPass(sf::Time& accumulator, sf::Time elapsed)
{
    if (stepDue(accumulator, elapsed))
    {
        pollEvents();
        update(fixedStep);
    }
    // A frame on every pass: at the frame limit that is two or three frames an update.
    scene.render();
}

bool Game::stepDue(sf::Time& accumulator, sf::Time elapsed)
{
    accumulator += elapsed;
    // Strictly greater: two passes of exactly 8,333 microseconds sum to 16,666, which equals
    // fixedStep and does not step, so a third pass is needed.
    if (accumulator > fixedStep)
    {
        // Reset, not reduced: at most one update per pass, and time lost in a stall stays lost.
        accumulator = sf::Time::Zero;
        return true;
    }
    return false;
}

void Game::showMenu()
{
    TexturedSprite icon(Layout::titleEmblem.path);
    TexturedSprite splash(Layout::titleSplash.path);
    TexturedSprite menu(Layout::titleMenu.path);
    splash.sprite.setScale(Layout::titleSplash.placement.scaleX, Layout::titleSplash.placement.scaleY);
    icon.sprite.setPosition(Layout::titleEmblem.placement.x, Layout::titleEmblem.placement.y);
    splash.sprite.setPosition(Layout::titleSplash.placement.x, Layout::titleSplash.placement.y);
    menu.sprite.setPosition(Layout::titleMenu.placement.x, Layout::titleMenu.placement.y);

    scene.menuMusic.playMusic();

    sf::RenderWindow& window = scene.window;
    while (window.isOpen())
    {
        sf::Event event;
        while (window.pollEvent(event))
        {
            if (event.type == sf::Event::Closed)
                window.close();
            else if (event.type == sf::Event::KeyPressed)
            {
                if (event.key.code != sf::Keyboard::Escape)
                    return; // the starting press is used up here; later events wait for the main loop
                window.close();
            }
        }
        // Opaque white, then splash, emblem and menu drawn back to front.
        window.clear(sf::Color(255, 255, 255, 255));
        window.draw(splash.sprite, sf::RenderStates::Default);
        window.draw(icon.sprite, sf::RenderStates::Default);
        window.draw(menu.sprite, sf::RenderStates::Default);
        window.display();
    }
}

void Game::pollEvents()
{
    sf::Event event;
    while (scene.window.pollEvent(event))
    {
        switch (event.type)
        {
            case sf::Event::Closed: scene.window.close(); break;
            // A press sets a flag and its release clears it; events that arrive between steps wait
            // for the next pass that steps.
            case sf::Event::KeyPressed: handleKey(event.key.code, true); break;
            case sf::Event::KeyReleased: handleKey(event.key.code, false); break;
            default: break;
        }
    }
}

void Game::handleKey(sf::Keyboard::Key code, bool pressed)
{
    switch (code)
    {
        case sf::Keyboard::W: keyUp = pressed; break;
        case sf::Keyboard::S: keyDown = pressed; break;
        case sf::Keyboard::A: keyLeft = pressed; break;
        case sf::Keyboard::D: keyRight = pressed; break;
        default: break;
    }
}

void Game::update(sf::Time dt)
{
    // The first held key wins, in W, S, A, D order: holding W and D moves up only.
    if (keyUp)
        scene.stepPlayer(RowUp, dt);
    else if (keyDown)
        scene.stepPlayer(RowDown, dt);
    else if (keyLeft)
        scene.stepPlayer(RowLeft, dt);
    else if (keyRight)
        scene.stepPlayer(RowRight, dt);
    scene.updateBalloons(dt);
}

void Game::render()
{
    scene.render();
}
