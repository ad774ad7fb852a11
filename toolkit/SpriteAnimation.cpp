/*
 * Cuts a sheet texture into equal frames and steps a sprite through the columns of one row as time
 * is fed in. The constructor loads the sheet and derives the frame size from it. update gathers
 * time, advances the column at most once per call and shows the result through setFrame.
 */
#include "SpriteAnimation.hpp"

#include "Direction.hpp"

#include <SFML/Graphics/Rect.hpp>

#include <utility>

SpriteAnimation::SpriteAnimation(std::string path, int columns_, int rows_, float framesPerSecond)
    : frame(0)
    , row(0)
    , columns(columns_)
    , rows(rows_)
    , frameWidth(0)
    , frameHeight(0)
    , elapsed(sf::Time::Zero)
    , frameTime(sf::seconds(1.f / framesPerSecond))
    , blockedDirection(NoDirection)
{
    loadTexture(std::move(path));
}

void SpriteAnimation::loadTexture(std::string path)
{
    texture.loadFromFile(path);
    // This is integer division: a 100-texel sheet in 3 columns gives 33-texel frames, and texel
    // column 99 is never shown.
    frameWidth = texture.getSize().x / static_cast<unsigned int>(columns);
    frameHeight = texture.getSize().y / static_cast<unsigned int>(rows);
    sprite.setTexture(texture, false);
    sprite.setTextureRect(sf::IntRect(0, 0, static_cast<int>(frameWidth), static_cast<int>(frameHeight)));
}

void SpriteAnimation::setFrame(int column, int row_)
{
    const int width = static_cast<int>(frameWidth);
    const int height = static_cast<int>(frameHeight);
    sprite.setTextureRect(sf::IntRect(column * width, row_ * height, width, height));
}

void SpriteAnimation::update(int row_, sf::Time dt, bool holdLastFrame, int frameCount)
{
    row = row_;
    elapsed += dt;
    if (elapsed < frameTime)
        return;

    // The surplus is dropped, so one call changes the column at most once.
    elapsed = sf::Time::Zero;
    // With holdLastFrame and frameCount 4, the column stops at 3. Without it, the column keeps
    // rising until the width check below wraps it.
    if (!holdLastFrame || frame < frameCount - 1)
        ++frame;

    // Wraps on the texture's width, not on `columns`.
    if (static_cast<unsigned int>(frame) * frameWidth >= texture.getSize().x)
        frame = 0;

    setFrame(frame, row);
}

bool SpriteAnimation::intersects(sf::Sprite other) const
{
    return sprite.getGlobalBounds().intersects(other.getGlobalBounds());
}
