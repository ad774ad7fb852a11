#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Time.hpp>

#include <string>

/// A sprite sheet of columns x rows equal frames, shown one frame at a time
/// through `sprite` and advanced against time steps handed in by the caller.
/// Built in place and never copied or moved: `sprite` points at `texture`.
class SpriteAnimation
{
public:
    SpriteAnimation(std::string path, int columns, int rows, float framesPerSecond);

    SpriteAnimation(const SpriteAnimation&) = delete;
    SpriteAnimation& operator=(const SpriteAnimation&) = delete;

    /// Loads the whole sheet, derives the frame size and shows column 0 of row 0.
    void loadTexture(std::string path);

    /// Shows the frame at (column, row); `frame`, `row` and `elapsed` are left alone.
    void setFrame(int column, int row);

    /// Stores `row`, gathers `dt` and moves to the next column once `frameTime`
    /// is reached. A held animation stops at column frameCount - 1.
    void update(int row, sf::Time dt, bool holdLastFrame, int frameCount);

    /// Whether the global bounds of `sprite` and `other` overlap with positive area.
    bool intersects(sf::Sprite other) const;

    int frame;
    int row;
    int columns;
    int rows;
    unsigned int frameWidth;  ///< texels
    unsigned int frameHeight; ///< texels
    sf::Time elapsed;
    sf::Time frameTime;
    sf::Texture texture;
    sf::Sprite sprite;
    int blockedDirection; ///< a `Direction` code kept for the owner; NoDirection at construction
};
