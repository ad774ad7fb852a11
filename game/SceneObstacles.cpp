// Obstacle and tool tests of the character.
#include "Scene.hpp"

#include "Collision.hpp"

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
static_assert(listsEachPieceOnce(obstacles, {&Scene::floor}), "everything but the floor is an obstacle, once");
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
