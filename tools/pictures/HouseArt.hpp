#pragma once

#include "Canvas.hpp"

/// The house seen from above: floor, dividing walls and the fourteen pieces of
/// furniture. Floor and walls are drawn at one texel per window pixel; the
/// pieces are small, since the game shows them at scales 2 to 15.
namespace HouseArt
{
/// Width and height of the floor and walls pictures, in texels (= world pixels).
constexpr unsigned int houseWidth = 1296;
constexpr unsigned int houseHeight = 840;

/// Opaque floors of every room: tiles, planks, carpet, grass.
Canvas floor();
/// The walls with their doorways; alpha 0 everywhere else.
Canvas walls();

Canvas bookshelf();
Canvas sofa();
Canvas fountain();
Canvas plant();
Canvas gnome();
Canvas vase();
Canvas kitchen();
Canvas bed();
Canvas table();
Canvas sink();
/// A coiled hose whose gaps are fully transparent: the game tests it texel by texel.
Canvas hose();
Canvas bathtub();
Canvas aquarium();
Canvas fridge();
} // namespace HouseArt
