#pragma once

#include "Layout.hpp"
#include "Numbering.hpp"
#include "SoundPlayer.hpp"
#include "SpriteAnimation.hpp"
#include "SpriteList.hpp"
#include "TexturedSprite.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>

/// The game's window and its whole world: the house, the character, balloons,
/// tools, sounds and the state the movement step keeps between steps.
/// Built in place and never copied or moved: sprites point at textures inside
/// the object and the alpha masks are keyed by texture address. Members are
/// declared in construction order; they are destroyed in reverse.
class Scene
{
public:
    /// Opens a width x height window titled "Velmora", loads every asset and lays out the house.
    Scene(int width, int height);
    ~Scene();

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int getWidth() const;
    int getHeight() const;

    /// One movement step for the sheet row (`SheetRow`) of the held direction.
    void stepPlayer(int row, sf::Time dt);

    /// Scrolls the house, tools and balloons by `offset` pixels and places the water drip again.
    void moveWorld(sf::Vector2f offset);

    /// Whether the character touches a piece of furniture or the walls.
    bool hitsFurniture();

    /// Whether the character touches a tool in play; the first touch of a tool picks it up.
    bool hitsTool();

    /// Opens the balloon of the first water object touched, or shows every balloon closed.
    void updateBalloons(sf::Time dt);

    /// Clears, draws the whole scene and displays it.
    void render();
    void clearWindow();

    /// Draws up to three carried tools beside the character, at scale 2.
    void drawCarriedTools();

    /// Draws `text` with the scene's font at (x, y) pixels, centred on that point when `centred`.
    void drawText(std::string text, unsigned int characterSize, sf::Color color, float x, float y, bool centred);

    /// Pixels per second the house scrolls while a direction key is held.
    static constexpr float walkSpeed = 200.f;
    /// How far left and up the floor's top-left corner scrolls, in window pixels; rightward
    /// and downward it stops where the character's corner meets the floor's. The bounds
    /// are tested before a step, so each may be passed by up to one step.
    static constexpr float floorLeftmost = -615.f;
    static constexpr float floorTopmost = -415.f;

    sf::RenderWindow window;
    SpriteList carriedTools;
    sf::Texture toolTextures[toolPictureCount];
    sf::Sprite toolSprites[toolPictureCount]; ///< toolsInPlay names the five that lie in the house
    SpriteAnimation player;
    SpriteAnimation balloons[std::size(Layout::balloons)]; ///< one per water object: aquarium, fountain, hose, bathtub, sink
    TexturedSprite floor;
    TexturedSprite walls;
    TexturedSprite bookshelf;
    TexturedSprite sofa;
    TexturedSprite fountain;
    TexturedSprite plant;
    TexturedSprite gnome;
    TexturedSprite vase;
    TexturedSprite kitchen;
    TexturedSprite bed;
    TexturedSprite table;
    TexturedSprite sink;
    TexturedSprite hose;
    TexturedSprite bathtub;
    TexturedSprite aquarium;
    TexturedSprite fridge;
    TexturedSprite shadow;
    sf::Font font;
    SoundPlayer menuMusic;
    SoundPlayer gameMusic;
    SoundPlayer waterDrip;
    SoundPlayer footsteps;
    int width;
    int height;
    int lastStepFrame;  ///< the character's column after the previous step
    int lastDirection;  ///< `Direction` code of the previous step
    bool collected[toolSlotCount]; ///< per tool slot: picked up at least once
};

/// A picture of the house as the scene holds it: its member, where the layout shows
/// it, and whether it blocks only where its picture is not transparent.
struct HousePiece
{
    TexturedSprite Scene::*member;
    const PlacedPicture* picture;
    bool pixelExact;
};

/// The floor, the walls and the fourteen pieces of furniture, in declared order: the
/// scene loads, places and scrolls each of them from here.
inline constexpr HousePiece housePieces[] = {
    {&Scene::floor, &Layout::floor, false},
    {&Scene::walls, &Layout::walls, true},
    {&Scene::bookshelf, &Layout::bookshelf, false},
    {&Scene::sofa, &Layout::sofa, false},
    {&Scene::fountain, &Layout::fountain, false},
    {&Scene::plant, &Layout::plant, false},
    {&Scene::gnome, &Layout::gnome, false},
    {&Scene::vase, &Layout::vase, false},
    {&Scene::kitchen, &Layout::kitchen, false},
    {&Scene::bed, &Layout::bed, false},
    {&Scene::table, &Layout::table, false},
    {&Scene::sink, &Layout::sink, false},
    {&Scene::hose, &Layout::hose, true},
    {&Scene::bathtub, &Layout::bathtub, false},
    {&Scene::aquarium, &Layout::aquarium, false},
    {&Scene::fridge, &Layout::fridge, false},
};

/// Whether `order` lists each piece of the house exactly once, but for the pieces
/// of `leftOut`, which it does not list: the compile-time check of an order that
/// a source fixes, so that a piece listed twice cannot stand in for a missing one.
template <std::size_t N>
constexpr bool listsEachPieceOnce(const HousePiece* const (&order)[N], std::initializer_list<TexturedSprite Scene::*> leftOut)
{
    for (const HousePiece& piece : housePieces)
    {
        int expected = 1;
        for (TexturedSprite Scene::*member : leftOut)
            if (member == piece.member)
                expected = 0;
        int listed = 0;
        for (const HousePiece* entry : order)
            if (entry == &piece)
                ++listed;
        if (listed != expected)
            return false;
    }
    return true;
}

/// The table's entry for `member`. Asked for in a constant, a member missing from the
/// table does not compile; at run time it throws std::logic_error.
constexpr const HousePiece& housePiece(TexturedSprite Scene::*member)
{
    for (const HousePiece& piece : housePieces)
        if (piece.member == member)
            return piece;
    throw std::logic_error("not a piece of the house");
}
