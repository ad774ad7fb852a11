/*
 * Holds the eleven tool pictures and fills a linked sprite list with a random choice of them. The
 * constructor loads every picture, seeds rand() from the clock, sets the list's capacity to 1 to 3
 * and offers that many random copies. placeTool and drawTools walk the list by moving its shared
 * cursor from the head.
 */
#include "ToolManager.hpp"

#include "Numbering.hpp"

#include <SFML/Graphics/RenderStates.hpp>

#include <cstdlib>
#include <ctime>

ToolManager::ToolManager()
    : tools(10)
{
    for (int n = 1; n <= toolPictureCount; ++n)
    {
        textures[n - 1].loadFromFile(toolPicturePath(n));
        sprites[n - 1].setTexture(textures[n - 1], false);
    }
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    pickCapacity();
    fillTools();
}

void ToolManager::pickCapacity()
{
    // randomUpTo(3) yields 1, 2 or 3.
    tools.capacity = randomUpTo(3);
}

void ToolManager::fillTools()
{
    for (int i = 0; i < tools.capacity; ++i)
        tools.push(sprites[randomUpTo(toolPictureCount) - 1]);
}

void ToolManager::placeTool(int index, sf::Vector2f position)
{
    if (tools.head == nullptr)
        return;
    tools.cursor = tools.head;
    for (; index > 0; --index)
    {
        if (tools.cursor->next != nullptr)
            tools.cursor = tools.cursor->next;
    }
    tools.cursor->sprite.setPosition(position);
}

sf::Sprite ToolManager::drawTools(sf::RenderWindow& window)
{
    if (tools.head == nullptr)
        return sf::Sprite();
    tools.cursor = tools.head;
    window.draw(tools.cursor->sprite, sf::RenderStates::Default);
    while (tools.cursor->next != nullptr)
    {
        tools.cursor = tools.cursor->next;
        window.draw(tools.cursor->sprite, sf::RenderStates::Default);
    }
    return tools.cursor->sprite;
}

int ToolManager::randomUpTo(int n)
{
    // With rand() returning 25 and n = 3: 25 % 3 + 1 = 2.
    return std::rand() % n + 1;
}
