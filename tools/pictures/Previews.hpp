#pragma once

#include "Canvas.hpp"
#include "PictureList.hpp"

/// Pictures for a person to judge the art by, laid out as the game shows it.
/// They are not part of the asset tree.
namespace Previews
{
/// The whole house as the game lays it out at start, the floor at (0, 0): every
/// piece, the character, the balloons (the fountain's open), the tools in play.
Canvas house(const PictureList& pictures);

/// The title screen: its three pictures on the white 1240 x 720 window.
Canvas title(const PictureList& pictures);

/// Every small picture enlarged on one sheet, to judge the pixel art up close.
Canvas sprites(const PictureList& pictures);
} // namespace Previews
