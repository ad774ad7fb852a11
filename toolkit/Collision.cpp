#include "Collision.hpp"

// Placeholder: the collision unit is being written.
namespace Collision
{
bool pixelsOverlap(const sf::Sprite&, const sf::Sprite&, sf::Uint8) { return false; }
bool loadTextureWithMask(sf::Texture&, const std::string&) { return false; }
sf::Vector2f spriteCentre(const sf::Sprite&) { return {}; }
sf::Vector2f spriteSize(const sf::Sprite&) { return {}; }
bool circlesOverlap(const sf::Sprite&, const sf::Sprite&) { return false; }
bool boxesOverlap(const sf::Sprite&, const sf::Sprite&) { return false; }
std::size_t storedMaskCount() { return 0; }
} // namespace Collision
