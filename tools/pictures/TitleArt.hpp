#pragma once

#include "Canvas.hpp"

/// The three pictures of the title screen, drawn for a white 1240 x 720 window
/// at the places the game's layout gives them.
namespace TitleArt
{
/// 96 x 96: the character's portrait in a round golden frame, standing in the sky as a sun.
Canvas emblem();
/// The house under a wide sky, painted in 10 x 10 blocks so that it stays crisp at scale 0.3.
Canvas splash();
/// The title "Velmora" and the keys: any key starts, W A S D walk, Esc quits.
Canvas menu();
} // namespace TitleArt
