#pragma once

#include "Layout.hpp"
#include "Sounds.hpp"
#include "Game.hpp"
#include "Scene.hpp"
#include "Files.hpp"
#include "Pinned.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Err.hpp>

#include <functional>
#include <streambuf>
#include <string>

namespace testing_support
{
/// The side of a frame of the character's sheet in a fixture tree, in texels: the
/// sheet is the game's grid of such frames, every texel opaque.
constexpr unsigned int fixtureFrameSide = 16;

/// Where the fixture's character covers the window, at its place and scale.
const sf::FloatRect fixtureCharacterBounds(Layout::character.placement.x, Layout::character.placement.y,
                                           fixtureFrameSide * Layout::character.placement.scaleX,
                                           fixtureFrameSide * Layout::character.placement.scaleY);

/// How far one walking step scrolls the house, in pixels: 200 a second. A function,
/// since the step is set up in another file.
inline float stepDistance()
{
    return 200.f * fixedStep.asSeconds();
}

/// Sends SFML's error stream nowhere until destruction.
class QuietSfmlErrors
{
public:
    QuietSfmlErrors()
        : m_previous(sf::err().rdbuf(nullptr))
    {
    }
    ~QuietSfmlErrors() { sf::err().rdbuf(m_previous); }
    QuietSfmlErrors(const QuietSfmlErrors&) = delete;
    QuietSfmlErrors& operator=(const QuietSfmlErrors&) = delete;

private:
    std::streambuf* m_previous;
};

/// A working folder holding only the character sheet, both balloon sheets (frames
/// of 4 x 4 opaque texels) and a one-second footstep; every other asset is
/// missing (an empty picture touches nothing) until a test adds it, so each case
/// lays out just what it needs.
class SceneFixture
{
public:
    SceneFixture()
    {
        const SheetGrid& character = Layout::characterSheet;
        writeSolidImage(file(Layout::character.path), character.columns * fixtureFrameSide,
                        character.rows * fixtureFrameSide, sf::Color::White);
        for (const char* balloons : {Layout::balloons[0].path, Layout::balloons[2].path})
            writeSolidImage(file(balloons), Layout::balloonSheet.columns * 4, 4, sf::Color::White);
        // Long enough that a play is still going on when the step that started it returns.
        writeTone(file(Sounds::footstep.path), 1.f);
    }

    /// The path of `relative` (such as "src/Images/cenario/mesa.png") inside the folder.
    std::string file(const std::string& relative) const { return m_folder.file(relative); }

    void addPicture(const std::string& relative, unsigned int width, unsigned int height,
                    const std::function<sf::Color(unsigned int, unsigned int)>& colour)
    {
        writeImage(file(relative), width, height, colour);
    }

    void addSolidPicture(const std::string& relative, unsigned int width = 1, unsigned int height = 1)
    {
        writeSolidImage(file(relative), width, height, sf::Color::White);
    }

    /// A scene of the game's window size read from this folder, in memory that no later scene reuses.
    /// SFML's reports of the assets left out on purpose are kept off the log.
    Pinned<Scene> buildScene() const
    {
        const ScopedWorkingDirectory inside(m_folder.path());
        const QuietSfmlErrors quiet;
        return Pinned<Scene>(Layout::windowWidth, Layout::windowHeight);
    }

    /// A game whose scene is read from this folder, as buildScene reads it.
    Pinned<Game> buildGame() const
    {
        const ScopedWorkingDirectory inside(m_folder.path());
        const QuietSfmlErrors quiet;
        return Pinned<Game>();
    }

private:
    TempDir m_folder;
};

/// Scales and places `sprite` so that its global bounds are `bounds`.
inline void placeBox(sf::Sprite& sprite, const sf::FloatRect& bounds)
{
    const sf::IntRect rect = sprite.getTextureRect();
    sprite.setScale(bounds.width / static_cast<float>(rect.width), bounds.height / static_cast<float>(rect.height));
    sprite.setPosition(bounds.left, bounds.top);
}

/// Far outside everything the tests walk through.
inline void park(sf::Sprite& sprite)
{
    sprite.setPosition(-100000.f, -100000.f);
}

/// The column the animation's sprite shows, which may differ from its `frame`.
inline int shownColumn(const SpriteAnimation& animation)
{
    return animation.frameWidth == 0 ? 0 : animation.sprite.getTextureRect().left / static_cast<int>(animation.frameWidth);
}

/// Whether a footstep was started since the previous call. Stopping it here makes
/// every later play show up as Playing again, whatever the sound's length.
inline bool footstepStarted(Scene& scene)
{
    const bool started = scene.footsteps.sound.getStatus() == sf::Sound::Playing;
    scene.footsteps.sound.stop();
    return started;
}
/// Touches the tool by laying its sprite on the character, then puts it back.
inline bool touchTool(Scene& scene, int index)
{
    sf::Sprite& tool = scene.toolSprites[index];
    const sf::Vector2f home = tool.getPosition();
    tool.setPosition(scene.player.sprite.getPosition() + sf::Vector2f(1.f, 1.f));
    const bool touched = scene.hitsTool();
    tool.setPosition(home);
    return touched;
}

} // namespace testing_support
