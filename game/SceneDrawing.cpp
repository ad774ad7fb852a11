// Drawing a frame of the scene.
#include "Scene.hpp"

#include "Layout.hpp"

#include <SFML/Graphics/Text.hpp>

void Scene::render()
{
    clearWindow();
    window.draw(floor.sprite);
    const sf::Sprite* const furniture[] = {
        &bookshelf.sprite, &sofa.sprite, &fountain.sprite, &gnome.sprite, &sink.sprite,
        &hose.sprite,      &bathtub.sprite, &aquarium.sprite, &bed.sprite, &fridge.sprite,
        &table.sprite,     &plant.sprite,   &kitchen.sprite,  &vase.sprite,
    };
    for (const sf::Sprite* sprite : furniture)
        window.draw(*sprite);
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
    window.clear(sf::Color(0, 0, 0, 0));
}

void Scene::drawCarriedTools()
{
    const sf::Vector2f character = player.sprite.getPosition();
    sf::Sprite carried;
    int drawn = 0;
    for (SpriteNode* node = carriedTools.head; node != nullptr && drawn < 3; node = carriedTools.cursor->next)
    {
        carriedTools.cursor = node;
        carried = node->sprite;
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
        label.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
    }
    label.setPosition(x, y);
    window.draw(label);
}
