#pragma once

/// The direction codes that a walking character keeps: the character's
/// `SpriteAnimation::blockedDirection` and the scene's `lastDirection` hold them
/// as plain ints. The codes are not the rows of the character's sheet.
enum Direction
{
    DirectionUp = 0,
    DirectionDown = 1,
    DirectionLeft = 2,
    DirectionRight = 3,
    NoDirection = 4
};
