// The movement step, its collision response and the scrolling of the house.
#include "Scene.hpp"

#include "Sounds.hpp"

#include <algorithm>
#include <iterator>

namespace
{
struct Walk
{
    int direction;         ///< direction code of the row
    sf::Vector2f velocity; ///< pixels per second the house moves
};

// Indexed by sheet row.
const Walk walks[4] = {
    {DirectionDown, {0.f, -Scene::walkSpeed}}, // RowDown
    {DirectionUp, {0.f, Scene::walkSpeed}},    // RowUp
    {DirectionLeft, {Scene::walkSpeed, 0.f}},  // RowLeft
    {DirectionRight, {-Scene::walkSpeed, 0.f}}, // RowRight
};

// The scroll bounds, tested on the positions before the move and not strictly,
// so each bound can be passed by up to one step.
bool mayScroll(int row, sf::Vector2f character, sf::Vector2f floor)
{
    switch (row)
    {
        case RowDown: return floor.y >= Scene::floorTopmost;
        case RowUp: return character.y >= floor.y;
        case RowLeft: return character.x >= floor.x;
        default: return floor.x >= Scene::floorLeftmost;
    }
}
} // namespace

void Scene::stepPlayer(int row, sf::Time dt)
{
    if (row < RowDown || row > RowRight)
        return;

    // The animation runs on every step, so a blocked character walks on the spot.
    player.update(row, dt, false, 0);

    const Walk& walk = walks[row];
    const sf::Vector2f velocity =
        mayScroll(row, player.sprite.getPosition(), floor.sprite.getPosition()) ? walk.velocity : sf::Vector2f();

    const bool touching = hitsFurniture() || hitsTool();
    const float seconds = dt.asSeconds();
    const sf::Vector2f offset(velocity.x * seconds, velocity.y * seconds);

    int& blocked = player.blockedDirection;
    if (!touching)
    {
        moveWorld(offset);
        blocked = NoDirection;
    }
    else
    {
        if (blocked == NoDirection)
            blocked = walk.direction;
        // Refused only when walking on into the direction that first met the obstacle.
        const bool refused = lastDirection == walk.direction && walk.direction == blocked;
        if (!refused)
            moveWorld(offset);
    }
    lastDirection = walk.direction;

    // A footstep as the animation reaches a column where a foot lands: once per
    // column reached, although each column lasts several steps.
    const int column = player.frame;
    const bool footDown =
        std::find(std::begin(Sounds::footstepColumns), std::end(Sounds::footstepColumns), column) !=
        std::end(Sounds::footstepColumns);
    if (footDown && column != lastStepFrame)
        footsteps.sound.play();
    lastStepFrame = column;
}

void Scene::moveWorld(sf::Vector2f offset)
{
    for (const HousePiece& piece : housePieces)
        (this->*piece.member).sprite.move(offset);
    for (int index : toolsInPlay)
        toolSprites[index].move(offset);

    // Not the aquarium's own place: from the first move on the drip stands off it,
    // so it jumps on that move from where the scene first put it.
    const sf::Vector2f tank = aquarium.sprite.getPosition();
    waterDrip.sound.setPosition(tank.x - Sounds::dripFromAquarium.x, 0.f, tank.y - Sounds::dripFromAquarium.y);

    for (SpriteAnimation& balloon : balloons)
        balloon.sprite.move(offset);
}
