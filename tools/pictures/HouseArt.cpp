/*
 * Draws the house's top-down floor and wall layers and the small furniture pictures, using fixed
 * noise so each run gives the same texels. One set of tables (rooms, wall pieces, doorways) drives
 * both layers. wallKinds turns the wall pieces into a per-pixel grid; floor reads that grid to
 * cast shadows, and walls reads it to shade each wall texel by its distance to open floor. The
 * room textures take coordinates local to their room and are applied through fillArea. Most
 * furniture pictures are built from character rows mapped through a palette and then given grain.
 */
#include "HouseArt.hpp"

#include "PixelArt.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace
{
using PixelArt::shade;
using PixelArt::texelNoise;

// A rectangle in world pixels, given by its top-left corner and size. The loops that use it
// exclude the right and bottom edges, so {8, 8, 424, 186} covers x 8 to 431 and y 8 to 193.
struct Area
{
    int left;
    int top;
    int width;
    int height;
};

// Rooms, walls and doorways in world pixels (the floor and walls are shown at (0, 0), scale 1).
const Area bathroom{8, 8, 424, 186};
// The kitchen starts at y 210, just below the 16-tall bathroom-kitchen wall that begins at y 194.
const Area kitchenRoom{8, 210, 424, 362};
const Area livingRoom{448, 8, 840, 424};
// livingHall sits directly under livingRoom (432 = 8 + 424) with the same left edge. floor()
// relies on this to continue the living room's planks.
const Area livingHall{448, 432, 424, 140};
const Area bedroom{888, 448, 400, 384};
const Area garden{8, 588, 864, 244};

// What occupies a pixel in the grid from wallKinds. noWall is open floor, and walls() gives each
// of the other three kinds its own colour scheme.
enum WallKind : std::uint8_t
{
    noWall,
    houseWall,
    hedge,
    window
};

// One rectangle of wall of a single kind, painted into the grid in table order.
struct WallPiece
{
    Area area;
    WallKind kind;
};

// Drawn in order, later pieces over earlier ones; the doorways are cut out afterwards.
const WallPiece wallPieces[] = {
    {{0, 0, 1296, 8}, houseWall},       // north
    {{1288, 0, 8, 840}, houseWall},     // east
    {{0, 0, 8, 586}, houseWall},        // west, house part
    {{0, 580, 8, 260}, hedge},          // west, garden part
    {{872, 832, 424, 8}, houseWall},    // south, bedroom part
    {{0, 832, 872, 8}, hedge},          // south, garden part
    {{432, 8, 16, 580}, houseWall},     // bathroom and kitchen | living room
    {{8, 194, 424, 16}, houseWall},     // bathroom | kitchen
    {{8, 572, 880, 16}, houseWall},     // kitchen and living room | garden
    {{872, 432, 16, 400}, houseWall},   // living room and garden | bedroom
    {{888, 432, 400, 16}, houseWall},   // living room | bedroom
    {{130, 0, 70, 8}, window},
    {{700, 0, 80, 8}, window},
    {{1000, 0, 80, 8}, window},
    {{0, 380, 8, 70}, window},
    {{1288, 200, 8, 80}, window},
    {{1288, 640, 8, 80}, window},
    {{1000, 832, 80, 8}, window},
};

// The character is 48 x 48, so every doorway is at least 90 wide.
const Area doorways[] = {
    {432, 60, 16, 100},   // bathroom - living room
    {432, 300, 16, 100},  // kitchen - living room
    {150, 572, 90, 16},   // kitchen - garden
    {590, 572, 110, 16},  // living room - garden
    {1090, 432, 90, 16},  // living room - bedroom
};

// Builds a row-major grid of houseWidth by houseHeight, indexed x + y * houseWidth. Pieces are
// painted in table order, so the windows, listed last, replace the house wall they sit in. The
// doorways are then painted back to noWall, so a doorway can cut through any wall piece. Every
// area has to lie inside the house, because paint writes by index without checking.
std::vector<WallKind> wallKinds()
{
    std::vector<WallKind> kind(static_cast<std::size_t>(HouseArt::houseWidth * HouseArt::houseHeight), noWall);
    auto paint = [&kind](const Area& area, WallKind value)
    {
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x)
                kind[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * HouseArt::houseWidth] = value;
    };
    for (const WallPiece& piece : wallPieces)
        paint(piece.area, piece.kind);
    for (const Area& door : doorways)
        paint(door, noWall);
    return kind;
}

sf::Color pick(std::uint32_t noise, std::initializer_list<sf::Color> colours)
{
    // Indexes the list by noise modulo its size, so a four-colour list picks on noise % 4. The
    // list must not be empty.
    return colours.begin()[noise % colours.size()];
}

// Passes coordinates relative to the area's top-left corner, so each texture function sees (0, 0)
// at its room's corner and its pattern starts there.
void fillArea(Canvas& canvas, const Area& area, const std::function<sf::Color(int, int)>& colourAt)
{
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            canvas.set(x, y, colourAt(x - area.left, y - area.top));
}

sf::Color jitter(sf::Color colour, int x, int y, std::uint32_t seed, int amount)
{
    // Shifts all three channels by one noise-chosen step between -amount and amount. With amount
    // 3, the noise is taken modulo 7 (0 to 6) and 3 is subtracted. Callers pass scaled coordinates
    // such as x / 2 so that a block of texels shares one shift.
    return shade(colour, static_cast<int>(texelNoise(x, y, seed) % static_cast<std::uint32_t>(2 * amount + 1)) - amount);
}

// Lays 16-pixel tiles in a checkerboard. Each tile's first column and row are grout, and the next
// column and row are lightened by 10. For (17, 5): 17 % 16 is 1, so the texel is a highlight, and
// (1 + 0) is odd, so it sits on the darker tile.
sf::Color bathroomTile(int x, int y)
{
    if (x % 16 == 0 || y % 16 == 0)
        return sf::Color(172, 188, 198);
    const bool light = ((x / 16) + (y / 16)) % 2 == 0;
    sf::Color tile = light ? sf::Color(228, 240, 246) : sf::Color(200, 224, 238);
    if (x % 16 == 1 || y % 16 == 1)
        tile = shade(tile, 10);
    return tile;
}

sf::Color kitchenTile(int x, int y)
{
    // A 24-pixel checkerboard of cream and blue-grey, with each 2 by 2 block jittered by up to 3
    // steps.
    const bool light = ((x / 24) + (y / 24)) % 2 == 0;
    const sf::Color tile = light ? sf::Color(238, 232, 216) : sf::Color(150, 160, 178);
    return jitter(tile, x / 2, y / 2, 11, 3);
}

// Boards are 16 tall and 128 long, laid in rows. Each row is shifted by (row * 53) % 128 so the
// seams of neighbouring rows don't line up; in row 2 the shift is 106, so x = 22 gives shifted =
// 128 and falls on a seam. Seams are dark brown, and each board gets one tone from -12 to 12
// chosen by its board and row index.
sf::Color woodPlank(int x, int y)
{
    constexpr int boardHeight = 16;
    constexpr int boardLength = 128;
    const int row = y / boardHeight;
    const int shifted = x + (row * 53) % boardLength;
    const int board = shifted / boardLength;
    if (y % boardHeight == 0 || shifted % boardLength == 0)
        return sf::Color(112, 72, 44);
    const int tone = static_cast<int>(texelNoise(board, row, 21) % 25) - 12;
    sf::Color wood = shade(sf::Color(178, 124, 78), tone);
    // Grain: short darker streaks along the board.
    if (texelNoise(shifted / 9, y, 22) % 7 == 0)
        wood = shade(wood, -14);
    // The grain test uses noise on shifted / 9, which nine neighbouring texels along a row share.
    // About one such run in seven is darkened by 14, so each streak is nine texels long and one
    // row thick.
    return wood;
}

sf::Color carpet(int x, int y)
{
    // Flat purple with up to 5 steps of jitter for each 2 by 2 block.
    return jitter(sf::Color(146, 126, 182), x / 2, y / 2, 31, 5);
}

sf::Color grass(int x, int y)
{
    // One noise value per 2 by 2 block decides both cases. About one block in 29 gets the light
    // colour; the rest take one of four greens by noise % 4.
    const std::uint32_t n = texelNoise(x / 2, y / 2, 41);
    if (n % 29 == 0)
        return sf::Color(142, 196, 96);
    return pick(n, {sf::Color(100, 166, 70), sf::Color(108, 174, 76), sf::Color(94, 158, 66), sf::Color(104, 170, 72)});
}

// Layers a border, a field inset by 6 and a pattern outline inset by 10. It then adds a row of
// diamonds and fringes that reach 4 pixels beyond the left and right edges, outside the given
// area.
void drawRug(Canvas& canvas, const Area& area, sf::Color border, sf::Color field, sf::Color pattern)
{
    canvas.fillRect(area.left, area.top, area.width, area.height, border);
    canvas.fillRect(area.left + 6, area.top + 6, area.width - 12, area.height - 12, field);
    canvas.outlineRect(area.left + 10, area.top + 10, area.width - 20, area.height - 20, pattern);
    // A row of diamonds along the middle.
    const int cy = area.top + area.height / 2;
    // The diamond's half-size leaves 18 pixels to the rug's top and bottom, with a minimum of 4.
    // For the 300 by 150 rug, half is 57, the first centre is 510 + 20 + 57 = 587 and centres step
    // by 122. The loop stops at the third centre, 831, because 831 + 57 passes 790, so two
    // diamonds are drawn.
    const int half = std::max(4, area.height / 2 - 18);
    for (int cx = area.left + 20 + half; cx + half <= area.left + area.width - 20; cx += 2 * half + 8)
        for (int dy = -half; dy <= half; ++dy)
        {
            // Each diamond row is 2 * span + 1 wide. When span exceeds 3, the middle of the row is
            // refilled with the field colour, leaving a 3-texel pattern edge on each side, so
            // larger diamonds are hollow.
            const int span = half - std::abs(dy);
            canvas.fillRect(cx - span, cy + dy, 2 * span + 1, 1, pattern);
            if (span > 3)
                canvas.fillRect(cx - span + 3, cy + dy, 2 * span - 5, 1, field);
        }
    // Fringes at both short ends.
    for (int y = area.top + 2; y < area.top + area.height - 2; y += 4)
    {
        // Two-texel tassels every four rows, each 4 wide, placed just outside the rug's left and
        // right edges.
        canvas.fillRect(area.left - 4, y, 4, 2, sf::Color(236, 224, 196));
        canvas.fillRect(area.left + area.width, y, 4, 2, sf::Color(236, 224, 196));
    }
}

// Three ellipses around (cx, cy). The first is dark green, 1.5 lower and slightly larger, so a
// shadow shows under the stone. Then comes the grey stone and a paler patch up and to the left.
void drawSteppingStone(Canvas& canvas, float cx, float cy)
{
    canvas.fillEllipse(cx, cy + 1.5f, 14.f, 9.f, sf::Color(70, 110, 50));
    canvas.fillEllipse(cx, cy, 13.f, 8.f, sf::Color(176, 170, 158));
    canvas.fillEllipse(cx - 3.f, cy - 2.f, 7.f, 3.5f, sf::Color(198, 192, 180));
}

// Draws a 2-texel dark frame around the soil, then flowers on a 13-texel grid starting 8 in. A
// flower is started only while its grid point lies more than 4 inside the right and bottom edges.
void drawFlowerBed(Canvas& canvas, int left, int top, int width, int height, std::uint32_t seed)
{
    canvas.fillRect(left, top, width, height, sf::Color(92, 64, 44));
    canvas.fillRect(left + 2, top + 2, width - 4, height - 4, sf::Color(122, 86, 58));
    for (int y = top + 8; y < top + height - 4; y += 13)
        for (int x = left + 8; x < left + width - 4; x += 13)
        {
            // One noise value per flower drives three choices. n % 3 and (n / 3) % 3 move the
            // centre by -1 to 1 in x and y, and (n / 9) % 4 picks the petal colour. Two leaves sit
            // just below the centre on either side, followed by a plus of petals 7 long and a
            // single centre texel.
            const std::uint32_t n = texelNoise(x, y, seed);
            const int cx = x + static_cast<int>(n % 3) - 1;
            const int cy = y + static_cast<int>((n / 3) % 3) - 1;
            canvas.fillRect(cx - 4, cy + 1, 3, 2, sf::Color(56, 130, 50));
            canvas.fillRect(cx + 2, cy + 1, 3, 2, sf::Color(56, 130, 50));
            const sf::Color petal = pick(n / 9, {sf::Color(236, 84, 92), sf::Color(250, 214, 70), sf::Color(246, 246, 252),
                                                  sf::Color(196, 110, 220)});
            canvas.fillRect(cx - 1, cy - 3, 3, 7, petal);
            canvas.fillRect(cx - 3, cy - 1, 7, 3, petal);
            canvas.fillRect(cx, cy, 1, 1, sf::Color(250, 190, 40));
        }
}

/// The walls stand in light from the north-west: the floor just south and east of them is darker.
void castWallShadows(Canvas& floor)
{
    // For each open texel, looks up to 6 pixels up and to the left for a wall and darkens the
    // texel by 6 * (7 - d), where d is the distance to the nearest wall. A texel right below a
    // wall (d = 1) loses 36 steps; one at d = 6 loses 6. Both directions are tested at each d, so
    // the nearer wall in either direction decides. Only coordinates above and to the left are
    // read, which is why wallAt tests only the lower bounds.
    constexpr int reach = 6;
    const std::vector<WallKind> kind = wallKinds();
    const int width = static_cast<int>(HouseArt::houseWidth);
    auto wallAt = [&](int x, int y)
    { return x >= 0 && y >= 0 && kind[static_cast<std::size_t>(x + y * width)] != noWall; };
    for (int y = 0; y < static_cast<int>(HouseArt::houseHeight); ++y)
        for (int x = 0; x < width; ++x)
        {
            if (wallAt(x, y))
                continue;
            for (int d = 1; d <= reach; ++d)
                if (wallAt(x, y - d) || wallAt(x - d, y))
                {
                    floor.set(x, y, shade(floor.get(x, y), -6 * (reach + 1 - d)));
                    break;
                }
        }
}

Canvas fromRows(std::initializer_list<const char*> rows, const std::map<char, sf::Color>& palette)
{
    const unsigned int height = static_cast<unsigned int>(rows.size());
    // The canvas is as wide as the first row and as tall as the number of rows, so every row is
    // meant to be as long as the first.
    const unsigned int width = static_cast<unsigned int>(std::string(*rows.begin()).size());
    Canvas canvas(width, height);
    int y = 0;
    for (const char* row : rows)
    {
        for (int x = 0; row[x] != '\0'; ++x)
        {
            const auto found = palette.find(row[x]);
            // Characters with no palette entry, such as '.', leave the texel as the new canvas has
            // it.
            if (found != palette.end())
                canvas.set(x, y, found->second);
        }
        ++y;
    }
    return canvas;
}

/// Slight texel-to-texel variation, so large blocks look hand-painted rather than flat.
void grain(Canvas& canvas, std::uint32_t seed, int amount)
{
    // Only texels with alpha above 0 are jittered, so fully transparent gaps such as the hose's
    // stay untouched. The noise uses each texel's own coordinates, not block-scaled ones.
    for (int y = 0; y < static_cast<int>(canvas.getHeight()); ++y)
        for (int x = 0; x < static_cast<int>(canvas.getWidth()); ++x)
        {
            const sf::Color colour = canvas.get(x, y);
            if (colour.a > 0)
                canvas.set(x, y, jitter(colour, x, y, seed, amount));
        }
}

// Colours shared by several furniture pictures.
const sf::Color darkWood(92, 58, 36);
const sf::Color wood(150, 98, 58);
const sf::Color lightWood(186, 132, 84);
const sf::Color porcelain(242, 246, 250);
const sf::Color porcelainShade(196, 208, 220);
const sf::Color chrome(150, 160, 172);
const sf::Color water(70, 150, 220);
const sf::Color lightWater(140, 200, 245);
const sf::Color stone(160, 158, 150);
const sf::Color darkStone(110, 108, 104);
} // namespace

namespace HouseArt
{
Canvas floor()
{
    // Builds the floor in a fixed order. First comes the base colour that shows under the walls
    // and doorways between rooms, then each room's texture. Next come the mat, the rugs, the
    // stones and the flower beds, then the thresholds. Shadows come last so they darken everything
    // drawn before them.
    Canvas canvas(houseWidth, houseHeight, sf::Color(90, 80, 76));
    fillArea(canvas, bathroom, bathroomTile);
    fillArea(canvas, kitchenRoom, kitchenTile);
    fillArea(canvas, livingRoom, woodPlank);
    // Offsets y by livingRoom.height (424), so hall row 0 continues living-room row 423 with the
    // same plank shift. Both areas start at x 448.
    fillArea(canvas, livingHall, [](int x, int y) { return woodPlank(x, y + livingRoom.height); });
    fillArea(canvas, bedroom, carpet);
    fillArea(canvas, garden, grass);

    // Bath mat before the tub.
    canvas.fillRect(116, 96, 92, 34, sf::Color(234, 150, 170));
    // Fourteen lighter stripes at x 120, 126 and so on up to 198.
    for (int x = 120; x < 204; x += 6)
        canvas.fillRect(x, 100, 2, 26, sf::Color(246, 190, 204));
    // Two rugs go in the living room and one in the bedroom. Their fringes reach 4 beyond the left
    // and right edges.
    drawRug(canvas, {510, 160, 300, 150}, sf::Color(132, 38, 48), sf::Color(186, 70, 66), sf::Color(230, 184, 92));
    drawRug(canvas, {930, 140, 160, 64}, sf::Color(30, 96, 110), sf::Color(52, 144, 150), sf::Color(220, 236, 226));
    drawRug(canvas, {1070, 540, 110, 70}, sf::Color(200, 186, 150), sf::Color(238, 228, 200), sf::Color(160, 120, 170));

    // Garden: a stepping-stone path from each door, and flower beds along the hedge.
    for (int y = 604; y < 625; y += 34)
        drawSteppingStone(canvas, 645.f, static_cast<float>(y));
    // The loop above runs only for y = 604, placing one stone below the living-room doorway (y 572
    // to 587, centred on x 645). This row runs from x 195, the centre of the kitchen-garden
    // doorway, to 195 + 12 * 37.5 = 645, so it joins both doors.
    for (int k = 0; k <= 12; ++k)
        drawSteppingStone(canvas, 195.f + static_cast<float>(k) * 37.5f, 640.f);
    // Two beds run along the south hedge and a tall one stands by the bedroom wall at x 872. Each
    // bed has its own seed so their flowers differ.
    drawFlowerBed(canvas, 12, 806, 140, 22, 51);
    drawFlowerBed(canvas, 500, 806, 360, 22, 52);
    drawFlowerBed(canvas, 800, 600, 60, 190, 53);

    for (const Area& door : doorways)
    {
        // Doorways lie on the base colour between rooms, not on any room texture, so each gets a
        // wooden threshold with a darker outline.
        canvas.fillRect(door.left, door.top, door.width, door.height, sf::Color(150, 108, 70));
        canvas.outlineRect(door.left, door.top, door.width, door.height, sf::Color(110, 76, 48));
    }
    castWallShadows(canvas);
    return canvas;
}

Canvas walls()
{
    // Colours each wall texel by its kind and its depth, meaning its distance to the nearest open
    // texel along the four axes. Open texels are skipped and keep the new canvas's initial value.
    const int width = static_cast<int>(houseWidth);
    const int height = static_cast<int>(houseHeight);
    const std::vector<WallKind> kind = wallKinds();
    auto at = [&](int x, int y) { return kind[static_cast<std::size_t>(x + y * width)]; };

    // Outside the picture counts as wall, so the outer walls get no edge along the border.
    auto solid = [&](int x, int y)
    { return x < 0 || y < 0 || x >= width || y >= height || at(x, y) != noWall; };
    // Returns the first distance from 1 to 3 at which a straight neighbour is open, otherwise 4.
    // For the 16-wide wall at x 432 to 447: 432 and 447 get 1, 433 and 446 get 2, 434 and 445 get
    // 3, and the rest get 4. Only straight neighbours count, never diagonal ones.
    auto depth = [&](int x, int y)
    {
        for (int d = 1; d <= 3; ++d)
            if (!solid(x - d, y) || !solid(x + d, y) || !solid(x, y - d) || !solid(x, y + d))
                return d;
        return 4;
    };

    Canvas canvas(houseWidth, houseHeight);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const WallKind here = at(x, y);
            if (here == noWall)
                continue;
            // Windows get a dark rim, then a pale row, then blue further in. House walls grow
            // lighter with depth, from a dark rim through three browns. Their jitter is shared by
            // 3 by 3 blocks and uses a separate seed for each depth.
            const int d = depth(x, y);
            sf::Color colour;
            // Hedges get a dark rim at depth 1. Further in, each 2 by 2 block takes one of four
            // greens, and about one block in 17 turns near-white.
            if (here == hedge)
            {
                const std::uint32_t n = texelNoise(x / 2, y / 2, 61);
                colour = d == 1 ? sf::Color(28, 66, 30)
                                : pick(n, {sf::Color(48, 118, 50), sf::Color(62, 138, 58), sf::Color(40, 102, 44),
                                           sf::Color(56, 128, 54)});
                if (d > 1 && n % 17 == 0)
                    colour = sf::Color(236, 238, 240);
            }
            else if (here == window)
                colour = d == 1 ? sf::Color(34, 28, 30) : d == 2 ? sf::Color(206, 236, 250) : sf::Color(150, 204, 236);
            else if (d == 1)
                colour = sf::Color(34, 28, 30);
            else if (d == 2)
                colour = jitter(sf::Color(86, 72, 68), x / 3, y / 3, 62, 3);
            else if (d == 3)
                colour = jitter(sf::Color(112, 96, 88), x / 3, y / 3, 63, 3);
            else
                colour = jitter(sf::Color(136, 118, 106), x / 3, y / 3, 64, 3);
            canvas.set(x, y, colour);
        }
    return canvas;
}

// Two rows of book spines use the same eight colours in different orders, between a top and a foot
// shelf.
Canvas bookshelf()
{
    Canvas canvas = fromRows(
        {
            "oTTTTTTTTo",
            "o12345678o",
            "o63871425o",
            "oFFFFFFFFo",
        },
        {{'o', darkWood}, {'T', lightWood}, {'F', wood},
         {'1', sf::Color(190, 50, 50)}, {'2', sf::Color(50, 90, 170)}, {'3', sf::Color(60, 150, 70)},
         {'4', sf::Color(226, 190, 60)}, {'5', sf::Color(130, 70, 160)}, {'6', sf::Color(226, 120, 40)},
         {'7', sf::Color(40, 150, 160)}, {'8', sf::Color(240, 236, 220)}});
    // Each picture given grain here uses its own seed, from 101 to 111, so no two share a noise
    // pattern.
    grain(canvas, 101, 6);
    return canvas;
}

Canvas sofa()
{
    // The rows give the back, then seat cushions between the 'A' armrests. Columns 12 and 13 of
    // rows 2 to 4 are then repainted as armrest. This changes only row 4, column 12, so the right
    // armrest is two columns wide there, like the left.
    Canvas canvas = fromRows(
        {
            ".BBBBBBBBBBBB.",
            "ABbbbbbbbbbbBA",
            "AAYcccccCccYAA",
            "AAcccccCcccAAA",
            "AAcccccCcccccA",
            ".aaaaaaaaaaaa.",
        },
        {{'B', sf::Color(60, 92, 150)}, {'b', sf::Color(76, 112, 172)}, {'A', sf::Color(52, 80, 134)},
         {'c', sf::Color(96, 134, 196)}, {'C', sf::Color(70, 104, 162)}, {'a', sf::Color(40, 62, 108)},
         {'Y', sf::Color(236, 196, 70)}});
    // Both armrests reach to the front.
    canvas.fillRect(12, 2, 2, 3, sf::Color(52, 80, 134));
    grain(canvas, 102, 5);
    return canvas;
}

Canvas fountain()
{
    // Concentric discs, each drawn over the last: a dark rim, a stone edge, water, a lighter ring,
    // water and a stone centre. Four highlight texels go on top.
    Canvas canvas(12, 12);
    canvas.fillEllipse(6.f, 6.f, 6.f, 6.f, darkStone);
    canvas.fillEllipse(6.f, 6.f, 5.2f, 5.2f, stone);
    canvas.fillEllipse(6.f, 6.f, 4.2f, 4.2f, water);
    canvas.fillEllipse(6.f, 6.f, 3.3f, 3.3f, lightWater);
    canvas.fillEllipse(6.f, 6.f, 2.6f, 2.6f, water);
    canvas.fillEllipse(6.f, 6.f, 1.5f, 1.5f, stone);
    canvas.set(5, 5, sf::Color(236, 248, 255));
    canvas.set(6, 6, sf::Color(200, 232, 252));
    canvas.set(3, 4, sf::Color(220, 242, 255));
    canvas.set(8, 8, sf::Color(220, 242, 255));
    grain(canvas, 103, 4);
    return canvas;
}

Canvas plant()
{
    // A pot seen from above, with seven leaves spread at equal angles starting 0.4 radians round.
    Canvas canvas(20, 20);
    const sf::Color leafDark(36, 108, 48);
    const sf::Color leaf(58, 150, 62);
    const sf::Color leafLight(110, 196, 90);
    // The pot's rim shows around the leaves.
    canvas.fillEllipse(10.f, 10.f, 7.f, 7.f, sf::Color(150, 76, 44));
    canvas.fillEllipse(10.f, 10.f, 6.f, 6.f, sf::Color(196, 102, 60));
    canvas.fillEllipse(10.f, 10.f, 5.f, 5.f, sf::Color(84, 56, 36));
    for (int k = 0; k < 7; ++k)
    {
        const float angle = 0.4f + static_cast<float>(k) * 6.2831853f / 7.f;
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        // Each leaf is a chain of discs along its ray, for r from 1 to 8.5 in half steps. The
        // width 2.2 * sin(r / 9 * pi) is about 0.75 at r = 1, peaks at 2.2 at r = 4.5 and then
        // narrows. Discs beyond r = 6.5 are darker to mark the tip.
        for (float r = 1.f; r < 9.f; r += 0.5f)
        {
            const float half = 2.2f * std::sin(r / 9.f * 3.1415926f);
            canvas.fillEllipse(10.f + dx * r, 10.f + dy * r, half, half, r > 6.5f ? leafDark : leaf);
        }
        // A lighter midrib texel at each half step from 1.5 to 7, with the coordinates truncated
        // to whole texels.
        for (float r = 1.5f; r < 7.5f; r += 0.5f)
            canvas.set(static_cast<int>(10.f + dx * r), static_cast<int>(10.f + dy * r), leafLight);
    }
    // Drawn after all leaves so it covers the point where they meet.
    canvas.fillEllipse(10.f, 10.f, 1.5f, 1.5f, leafLight);
    canvas.outlineShapes(sf::Color(24, 58, 30));
    return canvas;
}

Canvas gnome()
{
    // Left without grain, so its flat colours stay exact.
    return fromRows(
        {
            "..R..",
            ".RrR.",
            "RRRRR",
            "SESES",
            "WWNWW",
            "BWWWB",
            "KK.KK",
        },
        {{'R', sf::Color(210, 40, 40)}, {'r', sf::Color(240, 90, 80)}, {'W', sf::Color(244, 244, 240)},
         {'S', sf::Color(240, 196, 160)}, {'E', sf::Color(40, 36, 50)}, {'N', sf::Color(232, 140, 124)},
         {'B', sf::Color(50, 90, 180)}, {'K', sf::Color(90, 60, 40)}});
}

Canvas vase()
{
    // Four texels wide (32 pixels at its scale): the tool beside it stays in reach from below.
    Canvas canvas = fromRows(
        {
            "RgYP",
            "gGGg",
            ".bb.",
            "bLBb",
            "bLBb",
            ".bb.",
        },
        {{'b', sf::Color(44, 80, 160)}, {'B', sf::Color(70, 112, 200)}, {'L', sf::Color(130, 170, 236)},
         {'g', sf::Color(60, 140, 60)}, {'G', sf::Color(40, 110, 48)}, {'R', sf::Color(226, 60, 70)},
         {'Y', sf::Color(250, 210, 60)}, {'P', sf::Color(240, 150, 200)}});
    grain(canvas, 104, 5);
    return canvas;
}

Canvas kitchen()
{
    // A counter along the west wall seen from above: hob, cutting board, a pot.
    Canvas canvas = fromRows(
        {
            "oooooooo",
            "otttttte",
            "okkkkkke",
            "okGGkGGe",
            "okGGkGGe",
            "okkkkkke",
            "okGGkGGe",
            "okGGkGGe",
            "okkkkkke",
            "otttttte",
            "otttttte",
            "otwwwwte",
            "otwCwCte",
            "otwwwwte",
            "otttttte",
            "otpPPpte",
            "otPqqPte",
            "otpPPpte",
            "otttttte",
            "oeeeeeee",
        },
        {{'o', sf::Color(120, 116, 110)}, {'t', sf::Color(214, 206, 190)}, {'e', sf::Color(150, 140, 126)},
         {'k', sf::Color(40, 40, 46)}, {'G', sf::Color(96, 96, 104)}, {'w', lightWood},
         {'C', sf::Color(236, 120, 40)}, {'p', sf::Color(120, 126, 136)}, {'P', sf::Color(170, 176, 186)},
         {'q', sf::Color(200, 110, 70)}});
    // The hob's front rings glow.
    canvas.set(2, 3, sf::Color(220, 60, 40));
    // Texels (2, 3) and (5, 7) are 'G' texels in the rows, one on each of two rings.
    canvas.set(5, 7, sf::Color(220, 60, 40));
    grain(canvas, 105, 4);
    return canvas;
}

Canvas bed()
{
    Canvas canvas = fromRows(
        {
            "HHHHHHHHHH",
            "HssssssssH",
            "HsPPssPPsH",
            "HsPPssPPsH",
            "HssssssssH",
            "HbbbbbbbbH",
            "HBBBBBBBBH",
            "HBBqBBqBBH",
            "HBBBBBBBBH",
            "HBqBBqBBqH",
            "HHHHHHHHHH",
        },
        {{'H', darkWood}, {'s', sf::Color(236, 236, 244)}, {'P', sf::Color(252, 252, 255)},
         {'b', sf::Color(236, 180, 190)}, {'B', sf::Color(200, 80, 100)}, {'q', sf::Color(240, 200, 90)}});
    grain(canvas, 106, 4);
    return canvas;
}

Canvas table()
{
    Canvas canvas = fromRows(
        {
            "ooooooooo",
            "owwwwwwwo",
            "owPwwwPwo",
            "owwwFwwwo",
            "owPwwwPwo",
            "owwwwwwwo",
            "ooooooooo",
        },
        {{'o', darkWood}, {'w', lightWood}, {'P', sf::Color(246, 246, 240)}, {'F', sf::Color(230, 90, 50)}});
    grain(canvas, 107, 6);
    return canvas;
}

Canvas sink()
{
    // Seen from above against the wall: the tap between a hot and a cold knob at the
    // back, its spout reaching over a basin of water with a drain.
    Canvas canvas = fromRows(
        {
            ".srKbs.",
            "sPPKPPs",
            "sPwhwPs",
            "sPwdwPs",
            ".sPPPs.",
        },
        {{'s', sf::Color(140, 152, 168)}, {'P', porcelain}, {'w', sf::Color(128, 172, 206)},
         {'h', sf::Color(206, 232, 250)}, {'d', sf::Color(54, 60, 74)}, {'K', sf::Color(104, 112, 126)},
         {'r', sf::Color(220, 60, 60)}, {'b', sf::Color(60, 110, 220)}});
    grain(canvas, 108, 3);
    return canvas;
}

Canvas hose()
{
    // A flat spiral: hose texels are opaque, every gap between the turns is alpha 0.
    Canvas canvas = fromRows(
        {
            ".gGGGGGGg.",
            "G........G",
            "G.gGGGGg.G",
            "G.G....G.G",
            "G.G.N..G.G",
            "G.G.gGGg.G",
            "G.G......G",
            "C.gGGGGGGg",
        },
        {{'G', sf::Color(60, 160, 70)}, {'g', sf::Color(40, 122, 52)}, {'N', sf::Color(240, 196, 50)},
         {'C', sf::Color(200, 150, 60)}});
    grain(canvas, 109, 5);
    return canvas;
}

Canvas bathtub()
{
    // Five texels deep (50 pixels at its scale): the tool beside it stays in reach from the right.
    Canvas canvas(16, 5);
    // The two overlapping shade rectangles leave the four corner texels unpainted, which rounds
    // the ends. Porcelain then fills inside a one-texel rim, and water sits in columns 2 to 12.
    canvas.fillRect(1, 0, 14, 5, porcelainShade);
    canvas.fillRect(0, 1, 16, 3, porcelainShade);
    canvas.fillRect(1, 1, 14, 3, porcelain);
    canvas.fillRect(2, 1, 11, 3, water);
    canvas.fillRect(3, 1, 9, 1, lightWater);
    canvas.set(5, 2, sf::Color(236, 246, 255));
    canvas.set(9, 3, sf::Color(236, 246, 255));
    canvas.set(3, 3, sf::Color(90, 96, 110));
    // A chrome column at x 14, plus a texel at (13, 2) reaching over the porcelain. The tub gets
    // no grain.
    canvas.fillRect(14, 1, 1, 3, chrome);
    canvas.set(13, 2, chrome);
    return canvas;
}

Canvas aquarium()
{
    Canvas canvas = fromRows(
        {
            "kkkk",
            "gwWg",
            "gOwg",
            "gwWg",
            "gwYg",
            "gPwg",
            "gPPg",
            "ssss",
        },
        {{'k', sf::Color(40, 46, 60)}, {'g', sf::Color(150, 210, 230)}, {'w', sf::Color(50, 130, 200)},
         {'W', sf::Color(110, 180, 235)}, {'O', sf::Color(250, 130, 30)}, {'Y', sf::Color(250, 220, 60)},
         {'P', sf::Color(50, 160, 80)}, {'s', sf::Color(214, 190, 130)}});
    grain(canvas, 110, 4);
    return canvas;
}

Canvas fridge()
{
    // Seen from the front: a freezer door over the main door with a seam between them,
    // a dark handle on each by its opening edge, a kick plate at the foot.
    Canvas canvas = fromRows(
        {
            "etttE",
            "eHWWE",
            "eHWWE",
            "sssss",
            "eHWWE",
            "eHWWE",
            "eHWWE",
            "eWWWE",
            "kkkkk",
        },
        {{'e', sf::Color(226, 232, 238)}, {'E', sf::Color(186, 196, 208)}, {'W', sf::Color(246, 248, 251)},
         {'t', sf::Color(214, 222, 230)}, {'s', sf::Color(150, 160, 172)}, {'H', sf::Color(70, 78, 92)},
         {'k', sf::Color(96, 102, 112)}});
    grain(canvas, 111, 3);
    return canvas;
}
} // namespace HouseArt
