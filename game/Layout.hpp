#pragma once

#include "Numbering.hpp"

/// Where the game shows its pictures when it starts, and how its window and sheets
/// are sized: the one statement of it, read by the scene, the title screen, the
/// asset generator and the tests (Sounds.hpp holds the sounds beside it).
/// Data only. Positions are window pixels of a picture's top-left corner, with
/// the floor at (0, 0); a negative scale mirrors the picture about that corner.

/// A place in window pixels.
struct Point
{
    float x;
    float y;
};

/// How a sprite is laid out: its scale is set first, then its position.
struct Placement
{
    float scaleX;
    float scaleY;
    float x;
    float y;
};

/// A picture file and where it is shown.
struct PlacedPicture
{
    const char* name;
    const char* path;
    Placement placement;
};

/// How a sprite sheet is cut and played: equal frames in columns x rows, a new column
/// each 1 / framesPerSecond.
struct SheetGrid
{
    int columns;
    int rows;
    float framesPerSecond;
};

namespace Layout
{
/// The game's window, in pixels.
inline constexpr int windowWidth = 1240;
inline constexpr int windowHeight = 720;

inline constexpr PlacedPicture floor = {"floor", "src/Images/cenario/piso.png", {1.f, 1.f, 0.f, 0.f}};
inline constexpr PlacedPicture walls = {"walls", "src/Images/cenario/divisa_paredes.png", {1.f, 1.f, 0.f, 0.f}};

inline constexpr PlacedPicture bookshelf = {"bookshelf", "src/Images/cenario/estante_livros.png", {15.f, 15.f, 495.f, 10.f}};
inline constexpr PlacedPicture sofa = {"sofa", "src/Images/cenario/sofa.png", {10.f, 10.f, 935.f, 60.f}};
inline constexpr PlacedPicture fountain = {"fountain", "src/Images/cenario/chafariz.png", {10.f, 10.f, 10.f, 630.f}};
inline constexpr PlacedPicture plant = {"plant", "src/Images/cenario/planta.png", {2.f, 2.f, 725.f, 380.f}};
inline constexpr PlacedPicture gnome = {"gnome", "src/Images/cenario/gnomo.png", {10.f, 10.f, 420.f, 690.f}};
inline constexpr PlacedPicture vase = {"vase", "src/Images/cenario/vaso.png", {8.f, 8.f, 10.f, 110.f}};
inline constexpr PlacedPicture kitchen = {"kitchen", "src/Images/cenario/cozinha.png", {8.f, 8.f, 10.f, 310.f}};
inline constexpr PlacedPicture bed = {"bed", "src/Images/cenario/cama.png", {10.f, 12.f, 950.f, 500.f}};
inline constexpr PlacedPicture table = {"table", "src/Images/cenario/mesa.png", {10.f, 10.f, 255.f, 360.f}};
inline constexpr PlacedPicture sink = {"sink", "src/Images/cenario/pia.png", {10.f, 10.f, 300.f, 10.f}};
inline constexpr PlacedPicture hose = {"hose", "src/Images/cenario/mangueira.png", {10.f, 10.f, 160.f, 670.f}};
inline constexpr PlacedPicture bathtub = {"bathtub", "src/Images/cenario/banheira.png", {10.f, 10.f, 80.f, 10.f}};
inline constexpr PlacedPicture aquarium = {"aquarium", "src/Images/cenario/aquario.png", {15.f, 15.f, 1210.f, 480.f}};
inline constexpr PlacedPicture fridge = {"fridge", "src/Images/cenario/geladeira.png", {15.f, 10.f, 945.f, 230.f}};

/// Loaded with the house and never shown, so never placed either.
inline constexpr const char* shadowPath = "src/Images/shadow.png";

/// The fourteen pieces of furniture, in the order the scene declares them.
inline constexpr const PlacedPicture* furniture[14] = {
    &bookshelf, &sofa, &fountain, &plant, &gnome, &vase, &kitchen,
    &bed, &table, &sink, &hose, &bathtub, &aquarium, &fridge,
};

/// The water objects; balloon k opens beside waterObjects[k].
inline constexpr const PlacedPicture* waterObjects[5] = {&aquarium, &fountain, &hose, &bathtub, &sink};

/// Balloon sheets: 5 columns x 1 row at 10 frames a second. A balloon opens over
/// all five columns, from column 0 (nothing shown) to column 4, and holds the last.
inline constexpr SheetGrid balloonSheet = {5, 1, 10.f};
inline constexpr PlacedPicture balloons[5] = {
    {"aquarium's balloon", "src/Images/lista_balao2.png", {-2.f, 2.f, 1270.f, 460.f}},
    {"fountain's balloon", "src/Images/lista_balao2.png", {2.f, 2.f, 40.f, 630.f}},
    {"hose's balloon", "src/Images/lista_balao.png", {2.f, 2.f, 150.f, 670.f}},
    {"bathtub's balloon", "src/Images/lista_balao.png", {2.f, -2.f, 80.f, 100.f}},
    {"sink's balloon", "src/Images/lista_balao.png", {-2.f, -2.f, 380.f, 70.f}},
};

/// Where the scene puts the character's top-left corner in a window of width x
/// height pixels: at its centre, the halves taken as integers before they become
/// floats, so a 1241 x 721 window puts it where a 1240 x 720 one does.
constexpr Point characterPlace(int width, int height)
{
    return {static_cast<float>(width / 2), static_cast<float>(height / 2)};
}

/// The character's sheet (8 columns x 4 rows, one row a direction, 20 frames a
/// second), where the scene puts it in the game's window.
inline constexpr SheetGrid characterSheet = {8, 4, 20.f};
inline constexpr PlacedPicture character = {"character", "src/Images/chara_original.png",
                                            {1.5f, 1.5f, characterPlace(windowWidth, windowHeight).x,
                                             characterPlace(windowWidth, windowHeight).y}};

/// The tools in play by slot; slot k shows picture toolsInPlay[k] + 1.
inline constexpr Placement tools[toolSlotCount] = {
    {3.f, 3.f, 1200.f, 50.f},
    {3.f, 3.f, 20.f, 40.f},
    {2.5f, 2.5f, 70.f, 480.f},
    {3.f, 3.f, 300.f, 600.f},
    {3.f, 3.f, 1200.f, 700.f},
};

/// Scale and place of a carried tool's copy: beside the character, 50, 75 and 90
/// pixels to the right of its top-left corner; three places, so three tools carried.
inline constexpr float carriedToolScale = 2.f;
inline constexpr float carriedToolOffsets[3] = {50.f, 75.f, 90.f};

/// The title screen's pictures, on white.
inline constexpr PlacedPicture titleEmblem = {"emblem", "src/Images/Menu/96x96.png", {1.f, 1.f, 255.f, 210.f}};
inline constexpr PlacedPicture titleSplash = {"splash", "src/Images/Menu/splash.png", {0.3f, 0.3f, 80.f, 60.f}};
inline constexpr PlacedPicture titleMenu = {"menu", "src/Images/Menu/menu.png", {1.f, 1.f, 500.f, 120.f}};

/// The title pictures in the order they are drawn, back to front.
inline constexpr const PlacedPicture* titlePictures[3] = {&titleSplash, &titleEmblem, &titleMenu};

/// The font of the scene's text, which the game never draws.
inline constexpr const char* fontPath = "src/Fonts/Pixel Emulator.otf";
} // namespace Layout
