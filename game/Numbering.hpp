#pragma once

#include "Direction.hpp"
#include "toString.hpp"

#include <string>

/// The game's numberings in one place. Each stays a plain int where the game
/// stores it; the direction codes come from Direction.hpp.

/// Rows of the character's sprite sheet: one walking direction each.
enum SheetRow
{
    RowDown = 0,
    RowUp = 1,
    RowLeft = 2,
    RowRight = 3
};

/// Tool pictures are numbered 1 to 11; the scene's toolSprites[n - 1] shows picture n.
constexpr int toolPictureCount = 11;

/// Five of the tools lie in the house; a tool slot (0 to 4) names one of them,
/// and the scene's collected[slot] belongs to it.
constexpr int toolSlotCount = 5;

/// The index into the scene's toolSprites of each tool slot's tool.
constexpr int toolsInPlay[toolSlotCount] = {0, 2, 7, 8, 10};

/// The file of tool picture `number`: "src/Images/Ferramentas/ferramenta<number>.png".
inline std::string toolPicturePath(int number)
{
    return "src/Images/Ferramentas/ferramenta" + toString(number) + ".png";
}
