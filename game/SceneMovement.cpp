// The movement step, its collision response and the scrolling of the house.
#include "Scene.hpp"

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

    const int column = player.frame;
    if ((column == 2 || column == 6) && column != lastStepFrame)
        footsteps.sound.play();
    lastStepFrame = column;
}

void Scene::moveWorld(sf::Vector2f offset)
{
    sf::Sprite* const house[] = {
        &floor.sprite, &walls.sprite, &bookshelf.sprite, &sofa.sprite, &kitchen.sprite, &bed.sprite,
        &fountain.sprite, &table.sprite, &gnome.sprite, &sink.sprite, &hose.sprite, &bathtub.sprite,
        &plant.sprite, &aquarium.sprite, &vase.sprite, &fridge.sprite,
    };
    for (sf::Sprite* sprite : house)
        sprite->move(offset);
    for (int index : toolsInPlay)
        toolSprites[index].move(offset);

    const sf::Vector2f tank = aquarium.sprite.getPosition();
    waterDrip.sound.setPosition(tank.x - 556.f, 0.f, tank.y - 196.f);

    for (SpriteAnimation& balloon : balloons)
        balloon.sprite.move(offset);
}
