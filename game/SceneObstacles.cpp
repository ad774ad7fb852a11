// Obstacle and tool tests of the character, and the water balloons they open.
#include "Scene.hpp"

#include "Collision.hpp"
#include "Layout.hpp"

#include <iterator>

namespace
{
// The order of the tests is the game's design, and tested: a test that is not
// reached builds no alpha mask for its picture.
constexpr const HousePiece* obstacles[] = {
    &housePiece(&Scene::bookshelf), &housePiece(&Scene::kitchen),  &housePiece(&Scene::bed),
    &housePiece(&Scene::table),     &housePiece(&Scene::vase),     &housePiece(&Scene::sofa),
    &housePiece(&Scene::fountain),  &housePiece(&Scene::gnome),    &housePiece(&Scene::sink),
    &housePiece(&Scene::plant),     &housePiece(&Scene::hose),     &housePiece(&Scene::bathtub),
    &housePiece(&Scene::aquarium),  &housePiece(&Scene::fridge),   &housePiece(&Scene::walls),
};
static_assert(std::size(obstacles) == std::size(housePieces) - 1, "everything but the floor is an obstacle");

// Balloon k opens beside water object k.
constexpr TexturedSprite Scene::*waterObjects[] = {
    &Scene::aquarium, &Scene::fountain, &Scene::hose, &Scene::bathtub, &Scene::sink,
};
constexpr bool waterObjectsMatchTheLayout()
{
    if (std::size(waterObjects) != std::size(Layout::waterObjects))
        return false;
    for (std::size_t k = 0; k < std::size(waterObjects); ++k)
        if (housePiece(waterObjects[k]).picture != Layout::waterObjects[k])
            return false;
    return true;
}
static_assert(waterObjectsMatchTheLayout(), "the water objects are the layout's, in its order");
} // namespace

bool Scene::hitsFurniture()
{
    for (const HousePiece* obstacle : obstacles)
    {
        const sf::Sprite& sprite = (this->*obstacle->member).sprite;
        // The hose and the walls block only where their pictures are not transparent.
        const bool touched = obstacle->pixelExact ? Collision::pixelsOverlap(player.sprite, sprite, 0)
                                                  : player.intersects(sprite);
        if (touched)
            return true;
    }
    return false;
}

bool Scene::hitsTool()
{
    for (int slot = 0; slot < toolSlotCount; ++slot)
    {
        const sf::Sprite& tool = toolSprites[toolsInPlay[slot]];
        if (!player.intersects(tool))
            continue;
        if (!collected[slot])
        {
            // A full list refuses the copy; the tool still counts as picked up.
            carriedTools.push(tool);
            collected[slot] = true;
        }
        return true;
    }
    return false;
}

void Scene::updateBalloons(sf::Time dt)
{
    for (std::size_t k = 0; k < std::size(waterObjects); ++k)
    {
        if (player.intersects((this->*waterObjects[k]).sprite))
        {
            // Opens over every column of its one-row sheet and holds the last.
            balloons[k].update(0, dt, true, Layout::balloonSheet.columns);
            return;
        }
    }
    // Closing shows column 0 only; each balloon keeps its column and time.
    for (SpriteAnimation& balloon : balloons)
        balloon.setFrame(0, 0);
}
