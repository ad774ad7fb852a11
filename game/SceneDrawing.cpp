// Drawing a frame of the scene.
#include "Scene.hpp"

#include "Layout.hpp"

#include <SFML/Graphics/Text.hpp>

#include <iterator>

namespace
{
// The drawing order is the game's design, and tested: a later picture covers an earlier one.
constexpr const HousePiece* furnitureDrawn[] = {
    &housePiece(&Scene::bookshelf), &housePiece(&Scene::sofa),    &housePiece(&Scene::fountain),
    &housePiece(&Scene::gnome),     &housePiece(&Scene::sink),    &housePiece(&Scene::hose),
    &housePiece(&Scene::bathtub),   &housePiece(&Scene::aquarium), &housePiece(&Scene::bed),
    &housePiece(&Scene::fridge),    &housePiece(&Scene::table),   &housePiece(&Scene::plant),
    &housePiece(&Scene::kitchen),   &housePiece(&Scene::vase),
};
// The floor and walls are left out because render draws them itself, the floor beneath everything
// and the walls over the character and tools.
static_assert(listsEachPieceOnce(furnitureDrawn, {&Scene::floor, &Scene::walls}),
              "every piece of furniture is drawn, once, between the floor and the walls");
} // namespace

// Later draws cover earlier ones: the floor, the furniture in furnitureDrawn order, the character,
// balloons, tools in play, the walls, then the carried tools on top of everything.
void Scene::render()
{
    clearWindow();
    window.draw(floor.sprite);
    for (const HousePiece* piece : furnitureDrawn)
        window.draw((this->*piece->member).sprite);
    window.draw(player.sprite);
    for (const SpriteAnimation& balloon : balloons)
        window.draw(balloon.sprite);
    // A picked-up tool still lies in the house.
    for (int index : toolsInPlay)
        window.draw(toolSprites[index]);
    window.draw(walls.sprite);
    drawCarriedTools();
    window.display();
}

void Scene::clearWindow()
{
    // Clears to fully transparent black before any picture is drawn.
    window.clear(sf::Color(0, 0, 0, 0));
}

void Scene::drawCarriedTools()
{
    const sf::Vector2f character = player.sprite.getPosition();
    sf::Sprite carried;
    int drawn = 0;
    // The loop steps through cursor->next, so cursor must be set to the node before its step; it
    // stops at the list's end or after as many tools as there are carried-tool offsets, and leaves
    // cursor on the last node drawn.
    for (SpriteNode* node = carriedTools.head; node != nullptr && drawn < static_cast<int>(std::size(Layout::carriedToolOffsets));
         node = carriedTools.cursor->next)
    {
        carriedTools.cursor = node;
        // A local copy is moved and scaled so the listed sprite keeps its own position and scale.
        carried = node->sprite;
        // Tool number drawn takes offset drawn: the second tool drawn sits at character.x +
        // carriedToolOffsets[1], at the character's height.
        carried.setPosition(character.x + Layout::carriedToolOffsets[drawn], character.y);
        carried.setScale(Layout::carriedToolScale, Layout::carriedToolScale);
        window.draw(carried);
        ++drawn;
    }
}

void Scene::drawText(std::string text, unsigned int characterSize, sf::Color color, float x, float y, bool centred)
{
    sf::Text label;
    label.setFont(font);
    label.setCharacterSize(characterSize);
    label.setFillColor(color);
    label.setString(sf::String(text));
    if (centred)
    {
        const sf::FloatRect bounds = label.getGlobalBounds();
        // Putting the origin at half the bounds centres the text on (x, y): bounds of 120 by 30
        // give an origin of (60, 15).
        label.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
    }
    label.setPosition(x, y);
    window.draw(label);
}
