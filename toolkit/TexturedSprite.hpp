#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

/// One picture: a texture loaded from an image file and a sprite showing all of it.
/// Built in place and never copied or moved: `sprite` points at `texture`.
class TexturedSprite
{
public:
    explicit TexturedSprite(std::string path);

    TexturedSprite(const TexturedSprite&) = delete;
    TexturedSprite& operator=(const TexturedSprite&) = delete;

    /// Loads the picture and attaches it; a failed load leaves a 0 x 0 texture.
    void load(std::string path);

    sf::Texture texture;
    sf::Sprite sprite;
};
