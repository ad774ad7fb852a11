#pragma once

#include "Canvas.hpp"

/// The things that are not the house: the character, the water balloons, the
/// shadow and the eleven tools.
namespace FigureArt
{
/// Side of one character frame, in texels.
constexpr unsigned int frameSize = 32;
/// Side of one balloon frame, in texels.
constexpr unsigned int balloonSize = 20;
/// Side of one tool picture, in texels.
constexpr unsigned int toolSize = 16;

/// 8 columns x 4 rows of frameSize frames: rows walk down, up, left, right; columns
/// are one walking cycle (the feet strike on columns 2 and 6). Transparent around the figure.
Canvas characterSheet();

/// 5 columns x 1 row of balloonSize frames: column 0 empty (the balloon closed shows
/// nothing), then a balloon that opens until it is full of water (column 4). `flipSafe`
/// draws water that reads the same upside down, for the sheet the game also shows
/// mirrored top to bottom.
Canvas balloonSheet(bool flipSafe);

Canvas shadow();

/// Tool `number` from 1 to 11, each a different tool. The five that lie in the house
/// (1, 3, 8, 9 and 11) stand upright within the same seven texel columns, outline
/// included, so that the copies carried beside the character never touch.
Canvas tool(int number);
} // namespace FigureArt
