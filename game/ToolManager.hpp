#pragma once

#include "Numbering.hpp"
#include "SpriteList.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

/// The eleven tool pictures, one sprite each, and a random selection of one to
/// three of them held as copies in `tools`. Tool number n (1 to 11) is slot n - 1.
/// Built in place and never copied or moved: the sprites point at `textures`.
/// The running game never builds one: the scene carries its tools itself.
class ToolManager
{
public:
    /// Loads the pictures, seeds rand() from the clock, picks the capacity and fills the list.
    ToolManager();

    ToolManager(const ToolManager&) = delete;
    ToolManager& operator=(const ToolManager&) = delete;

    /// Gives the list a new capacity of 1 to 3; the listed tools stay.
    void pickCapacity();

    /// Offers `capacity` randomly drawn tools to the list; a full list refuses them.
    void fillTools();

    /// Selects the listed tool at `index` (0 or below: the head; past the end: the tail),
    /// leaves `cursor` on it and moves its sprite to `position` (window pixels).
    void placeTool(int index, sf::Vector2f position);

    /// Draws every listed tool, head first; returns a copy of the last one drawn.
    sf::Sprite drawTools(sf::RenderWindow& window);

    /// A pseudo-random number from 1 to n (n at least 1).
    int randomUpTo(int n);

    sf::Texture textures[toolPictureCount];
    sf::Sprite sprites[toolPictureCount];
    SpriteList tools;
};
