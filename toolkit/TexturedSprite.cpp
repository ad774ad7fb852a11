#include "TexturedSprite.hpp"

#include <utility>

TexturedSprite::TexturedSprite(std::string path)
{
    load(std::move(path));
}

void TexturedSprite::load(std::string path)
{
    texture.loadFromFile(path);
    // A sprite without a texture takes the whole texture as its rectangle, reset flag or not.
    sprite.setTexture(texture, false);
}
