// The water balloons: each opens while the character touches its water object.
#include "Scene.hpp"

#include "Layout.hpp"

#include <iterator>

namespace
{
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
