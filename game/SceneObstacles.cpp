// Obstacle and tool tests of the character, and the water balloons they open.
#include "Scene.hpp"

#include "Collision.hpp"

bool Scene::hitsFurniture()
{
    struct Obstacle
    {
        const sf::Sprite& sprite;
        bool pixelExact;
    };
    const Obstacle obstacles[] = {
        {bookshelf.sprite, false}, {kitchen.sprite, false}, {bed.sprite, false},     {table.sprite, false},
        {vase.sprite, false},      {sofa.sprite, false},    {fountain.sprite, false}, {gnome.sprite, false},
        {sink.sprite, false},      {plant.sprite, false},   {hose.sprite, true},      {bathtub.sprite, false},
        {aquarium.sprite, false},  {fridge.sprite, false},  {walls.sprite, true},
    };
    for (const Obstacle& obstacle : obstacles)
    {
        // The hose and the walls block only where their pictures are not transparent.
        const bool touched = obstacle.pixelExact ? Collision::pixelsOverlap(player.sprite, obstacle.sprite, 0)
                                                 : player.intersects(obstacle.sprite);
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
    const sf::Sprite* const waterObjects[5] = {
        &aquarium.sprite, &fountain.sprite, &hose.sprite, &bathtub.sprite, &sink.sprite,
    };
    for (int k = 0; k < 5; ++k)
    {
        if (player.intersects(*waterObjects[k]))
        {
            balloons[k].update(0, dt, true, 5);
            return;
        }
    }
    // Closing shows column 0 only; each balloon keeps its column and time.
    for (SpriteAnimation& balloon : balloons)
        balloon.setFrame(0, 0);
}
