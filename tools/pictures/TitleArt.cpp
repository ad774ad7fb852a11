/*
 * Paints the three title-screen pictures as canvases: a round portrait badge, a framed splash
 * scene and a menu panel. The splash is painted at one texel per block on a 340 x 200 grid, then
 * enlarged tenfold. The grid holds a sky gradient, a glow, clouds, hills, a striped lawn, the
 * house and the garden. The glow's place is derived from the Layout placements of emblem and
 * splash so that it sits behind the emblem on screen. The menu layers rounded fills and
 * BlockLetters text, while the emblem scales up part of the FigureArt character sheet and clips it
 * to a gold-ringed disc.
 */
#include "TitleArt.hpp"

#include "BlockLetters.hpp"
#include "FigureArt.hpp"
#include "PixelArt.hpp"

#include "Layout.hpp"

#include <cmath>
#include <string>

namespace
{
using PixelArt::mix;
using PixelArt::shade;
using PixelArt::texelNoise;

// The splash is painted on a grid of blocks and enlarged; 10 texels at scale 0.3 make 3 pixels.
constexpr int splashBlocksWide = 340;
constexpr int splashBlocksHigh = 200;
// 340 x 200 blocks of 10 texels give a 3400 x 2000 canvas before the scale 0.3 is applied on
// screen.
constexpr unsigned int splashBlock = 10;
// The emblem's side: its file is named after it.
constexpr unsigned int emblemSize = 96;

const sf::Color ink(40, 50, 90);
const sf::Color gold(222, 176, 70);
const sf::Color goldDark(160, 112, 40);
const sf::Color parchment(250, 243, 224);

// Clamps the point into the rectangle shrunk by `radius`, then tests its distance to that clamped
// point, so only corner regions are ever rejected. With radius 10, (0, 0) is 10 and 10 from (10,
// 10): 200 > 100, outside; (3, 3) gives 98 <= 100, inside.
bool insideRoundedRect(int x, int y, int width, int height, int radius)
{
    const int cx = x < radius ? radius : x >= width - radius ? width - radius - 1 : x;
    const int cy = y < radius ? radius : y >= height - radius ? height - radius - 1 : y;
    const int dx = x - cx;
    const int dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

/// Fills the rounded rectangle of the whole canvas, `inset` texels in from its edge.
void fillRounded(Canvas& canvas, int inset, int radius, sf::Color colour)
{
    // With inset 2 the fill spans texels 2 to size - 3; if the inset exceeds half the canvas these
    // go negative and nothing is drawn.
    const int width = static_cast<int>(canvas.getWidth()) - 2 * inset;
    const int height = static_cast<int>(canvas.getHeight()) - 2 * inset;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (insideRoundedRect(x, y, width, height, radius))
                canvas.set(x + inset, y + inset, colour);
}

// The pale shadow is painted first and one texel lower, so the three white lobes cover most of it
// and leave it showing along the underside.
void cloud(Canvas& sky, float x, float y, float size)
{
    const sf::Color shadow(214, 230, 244);
    sky.fillEllipse(x, y + 1.f, size * 2.2f, size * 0.9f, shadow);
    sky.fillEllipse(x - size, y, size, size * 0.8f, sf::Color::White);
    sky.fillEllipse(x + size * 0.2f, y - size * 0.4f, size * 1.1f, size, sf::Color::White);
    sky.fillEllipse(x + size * 1.2f, y + size * 0.1f, size * 0.9f, size * 0.7f, sf::Color::White);
}

// Works in splash block coordinates. The chimney goes down before the roof, so the roof rows hide
// its lower part: by row 23 (y 111) the roof spans x 24 to 115 and covers the chimney's x 96 to
// 104.
void house(Canvas& scene)
{
    const sf::Color wall(244, 230, 196);
    const sf::Color wallShade(214, 196, 160);
    const sf::Color roof(184, 74, 56);
    const sf::Color roofDark(140, 52, 42);
    const sf::Color glass(150, 206, 240);

    scene.fillRect(96, 94, 9, 18, sf::Color(150, 90, 70));
    scene.fillRect(95, 92, 11, 3, roofDark);
    scene.fillRect(20, 118, 100, 58, wall);
    scene.fillRect(20, 170, 100, 6, wallShade);
    scene.outlineRect(20, 118, 100, 58, ink);
    // The roof: rows widening from the peak, a darker course every fourth row.
    for (int row = 0; row <= 32; ++row)
    {
        // Two texels wider per row, less one every eighth row: row 0 is 4 wide at y 88, row 32 has
        // half 62 and spans x 8 to 131 at y 120.
        const int half = 2 + row * 2 - row / 8;
        scene.fillRect(70 - half, 88 + row, 2 * half, 1, row % 4 == 3 ? roofDark : roof);
        scene.set(70 - half, 88 + row, ink);
        scene.set(70 + half - 1, 88 + row, ink);
    }
    // The eave line overwrites the last roof row and the top of the wall at y 120 and 121.
    scene.fillRect(10, 120, 120, 2, ink);

    // Two windows, each with a flower box. The dots step by 3, so their parity alternates: x 30 is
    // red, 33 yellow, 36 red.
    for (int left : {30, 92})
    {
        scene.fillRect(left, 128, 18, 16, glass);
        scene.outlineRect(left, 128, 18, 16, ink);
        scene.fillRect(left + 8, 129, 2, 14, sf::Color::White);
        scene.fillRect(left + 1, 135, 16, 2, sf::Color::White);
        scene.fillRect(left - 1, 144, 20, 3, sf::Color(130, 84, 50));
        for (int x = left; x < left + 18; x += 3)
            scene.set(x, 143, x % 2 == 0 ? sf::Color(236, 80, 90) : sf::Color(250, 214, 70));
    }
    scene.fillRect(62, 148, 16, 28, sf::Color(130, 80, 48));
    scene.outlineRect(62, 148, 16, 28, ink);
    scene.fillRect(64, 150, 12, 2, sf::Color(160, 104, 64));
    // A single gold texel for the door knob.
    scene.set(74, 163, gold);
}

void gardenFront(Canvas& scene)
{
    const sf::Color path(200, 190, 170);
    // The path widens by one texel each side every third row, from 16 wide at the door's foot (y
    // 176) to x 55, 30 wide, at y 197.
    for (int y = 176; y < 198; ++y)
    {
        const int spread = (y - 176) / 3;
        scene.fillRect(62 - spread, y, 16 + 2 * spread, 1, path);
    }
    // A little fountain and a gnome on the lawn before the house.
    const int fx = 36;
    const int fy = 189;
    const sf::Color spray(150, 206, 246);
    scene.fillEllipse(static_cast<float>(fx), static_cast<float>(fy), 12.f, 4.5f, sf::Color(120, 118, 114));
    scene.fillEllipse(static_cast<float>(fx), static_cast<float>(fy) - 0.5f, 10.f, 3.2f, sf::Color(70, 150, 220));
    scene.fillRect(fx - 1, fy - 10, 3, 10, sf::Color(160, 158, 150));
    scene.fillEllipse(static_cast<float>(fx) + 0.5f, static_cast<float>(fy - 10), 4.5f, 1.6f, sf::Color(160, 158, 150));
    // Two mirrored jets; k + k / 2 gives y offsets -13, -12, -10, -9, so each falls faster as it
    // moves out.
    for (int k = 0; k < 4; ++k)
    {
        scene.set(fx - 4 - k, fy - 13 + k + k / 2, spray);
        scene.set(fx + 5 + k, fy - 13 + k + k / 2, spray);
    }
    scene.fillRect(fx, fy - 15, 2, 4, spray);

    const int gx = 98;
    const int gy = 174;
    // The gnome's hat grows one texel per row, from width 1 at gx + 4 to width 7 at gx + 1.
    for (int row = 0; row < 7; ++row)
        scene.fillRect(gx + 4 - (row + 1) / 2, gy + row, row + 1, 1, sf::Color(210, 40, 40));
    scene.fillRect(gx + 1, gy + 7, 6, 3, sf::Color(240, 196, 160));
    scene.set(gx + 2, gy + 8, ink);
    scene.set(gx + 5, gy + 8, ink);
    scene.fillRect(gx, gy + 10, 8, 5, sf::Color(244, 244, 240));
    scene.fillRect(gx, gy + 15, 8, 4, sf::Color(50, 90, 180));
    scene.fillRect(gx, gy + 19, 3, 2, sf::Color(70, 50, 40));
    scene.fillRect(gx + 5, gy + 19, 3, 2, sf::Color(70, 50, 40));

    for (int x = 4; x < 336; x += 5)
    {
        // The noise is computed before the skip, but flowers are planted only from x 114 to 334,
        // one every 5 texels. n % 14 sets the bloom row between 180 and 193, and n % 3 picks one
        // of the three petal colours.
        const std::uint32_t n = texelNoise(x, 0, 7);
        if (x < 112)
            continue;
        const int y = 180 + static_cast<int>(n % 14);
        scene.fillRect(x, y + 1, 1, 3, sf::Color(50, 120, 50));
        const sf::Color petal = n % 3 == 0   ? sf::Color(236, 84, 92)
                                : n % 3 == 1 ? sf::Color(250, 214, 70)
                                             : sf::Color(246, 246, 255);
        scene.fillRect(x - 1, y, 3, 1, petal);
        scene.set(x, y - 1, petal);
    }
}

Canvas splashBlocks()
{
    Canvas scene(splashBlocksWide, splashBlocksHigh);
    for (int y = 0; y < splashBlocksHigh; ++y)
    {
        // t reaches 1 at row 130 and is cut into twelfths; for example y 65 gives t 0.5, already a
        // step. Rows from 130 down are all the pale end colour.
        const float t = std::min(1.f, static_cast<float>(y) / 130.f);
        // Bands of 6 rows keep the gradient stepped, as pixel art should be.
        const float stepped = std::floor(t * 12.f) / 12.f;
        scene.fillRect(0, y, splashBlocksWide, 1, mix(sf::Color(104, 174, 234), sf::Color(200, 230, 250), stepped));
    }
    // A glow behind the emblem, which hangs in the sky like a sun.
    const Placement& emblem = Layout::titleEmblem.placement;
    const Placement& splashAt = Layout::titleSplash.placement;
    const float blockOnScreen = splashAt.scaleX * static_cast<float>(splashBlock);
    const float emblemHalf = static_cast<float>(emblemSize) / 2.f;
    // Emblem centre in screen pixels, less the splash origin, divided by one block's on-screen
    // size. With a scale of 0.3 a block is 3 pixels, so an emblem centre 648 pixels right of the
    // splash origin lands at block 216.
    const float sunX = (emblem.x + emblemHalf - splashAt.x) / blockOnScreen;
    const float sunY = (emblem.y + emblemHalf - splashAt.y) / blockOnScreen;
    scene.fillEllipse(sunX, sunY, 30.f, 30.f, sf::Color(255, 246, 200, 90));
    scene.fillEllipse(sunX, sunY, 23.f, 23.f, sf::Color(255, 240, 170, 120));
    cloud(scene, 24.f, 30.f, 7.f);
    cloud(scene, 126.f, 16.f, 6.f);
    cloud(scene, 318.f, 176.f - 140.f, 8.f);
    cloud(scene, 250.f, 10.f, 5.f);

    scene.fillEllipse(40.f, 140.f, 70.f, 20.f, sf::Color(150, 200, 130));
    scene.fillEllipse(230.f, 142.f, 130.f, 22.f, sf::Color(140, 192, 122));
    // The lawn overwrites everything from row 140 down, including the lower halves of the hills.
    // The stripes are 9 texels wide and shift 3 texels per row, so they run diagonally.
    for (int y = 140; y < splashBlocksHigh; ++y)
        for (int x = 0; x < splashBlocksWide; ++x)
        {
            const bool stripe = ((x + y * 3) / 9) % 2 == 0;
            scene.set(x, y, stripe ? sf::Color(104, 172, 76) : sf::Color(96, 162, 70));
        }
    // House and garden come after the lawn so they sit on it; the garden path begins at y 176,
    // where the door ends.
    house(scene);
    gardenFront(scene);

    // Frame: rounded corners open onto the white window.
    Canvas framed(splashBlocksWide, splashBlocksHigh);
    fillRounded(framed, 0, 10, ink);
    fillRounded(framed, 2, 8, sf::Color::White);
    for (int y = 0; y < splashBlocksHigh; ++y)
        for (int x = 0; x < splashBlocksWide; ++x)
            if (framed.get(x, y) == sf::Color::White)
                framed.set(x, y, scene.get(x, y));
    return framed;
}

/// `text` centred on `centreX`, with a drop shadow.
void caption(Canvas& canvas, const std::string& text, int centreX, int top, int size, sf::Color colour)
{
    // The shadow is offset by half a letter texel plus one (3 at size 5) and drawn first so the
    // text covers it.
    const int left = centreX - BlockLetters::width(text, size) / 2;
    BlockLetters::draw(canvas, text, left + size / 2 + 1, top + size / 2 + 1, size, sf::Color(0, 0, 0, 50));
    BlockLetters::draw(canvas, text, left, top, size, colour);
}

void keyCap(Canvas& canvas, int left, int top, int width, const std::string& label)
{
    constexpr int height = 44;
    // The face is inset 3 texels at the sides and 2 at the top and is 9 texels shorter than the
    // cap, leaving a thicker grey lip along the bottom.
    canvas.fillRect(left + 2, top + 4, width, height, sf::Color(0, 0, 0, 60));
    canvas.fillRect(left, top, width, height, sf::Color(120, 124, 140));
    canvas.fillRect(left + 3, top + 2, width - 6, height - 9, sf::Color(232, 234, 242));
    canvas.outlineRect(left, top, width, height, ink);
    const int size = 4;
    BlockLetters::draw(canvas, label, left + (width - BlockLetters::width(label, size)) / 2, top + 5, size, ink);
}

void title(Canvas& panel, int top)
{
    const std::string word = "VELMORA";
    constexpr int size = 11;
    const int width = BlockLetters::width(word, size);
    const int left = (static_cast<int>(panel.getWidth()) - width) / 2;
    // The 2-texel margin on every side leaves room for the two outline passes, and the paste at
    // left - 2, top - 2 cancels it out.
    Canvas letters(static_cast<unsigned int>(width + 4), static_cast<unsigned int>(BlockLetters::height(size) + 4));
    BlockLetters::draw(letters, word, 2, 2, size, sf::Color::White);
    // Light water blue at the top deepening downwards, in bands one letter texel high.
    for (int y = 0; y < static_cast<int>(letters.getHeight()); ++y)
    {
        // Band index per letter texel row, over 6. For example, y 24 gives 22 / 11 = 2 and t =
        // 1/3. The margin rows 0 and 1 truncate to index 0.
        const float t = static_cast<float>((y - 2) / size) / 6.f;
        const sf::Color band = mix(sf::Color(120, 200, 246), sf::Color(34, 84, 170), t);
        for (int x = 0; x < static_cast<int>(letters.getWidth()); ++x)
            if (letters.get(x, y).a > 0)
                letters.set(x, y, (y - 2) % size < 2 ? shade(band, 30) : band);
    }
    letters.outlineShapes(ink);
    letters.outlineShapes(ink);
    // The shadow goes on the panel itself, offset 6 and 8, before the letters are pasted over it.
    BlockLetters::draw(panel, word, left + 6, top + 8, size, sf::Color(0, 0, 0, 60));
    panel.paste(letters, left - 2, top - 2);
}

void waterDrop(Canvas& canvas, int cx, int cy)
{
    const sf::Color blue(64, 146, 226);
    canvas.fillEllipse(static_cast<float>(cx), static_cast<float>(cy + 6), 8.f, 8.f, blue);
    for (int k = 0; k < 12; ++k)
        canvas.fillRect(cx - (12 - k) * 2 / 3, cy - 1 - k, (12 - k) * 4 / 3, 1, blue);
    canvas.fillRect(cx - 4, cy + 3, 2, 5, sf::Color(170, 220, 250));
}
} // namespace

namespace TitleArt
{
Canvas emblem()
{
    const Canvas sheet = FigureArt::characterSheet();
    Canvas portrait(emblemSize, emblemSize);
    for (int y = 0; y < 96; ++y)
    {
        // Twelve bands of 8 rows each, t stepping from 0 to 1 in elevenths.
        const sf::Color sky = mix(sf::Color(255, 236, 160), sf::Color(255, 200, 110), static_cast<float>(y / 8) / 11.f);
        portrait.fillRect(0, y, 96, 1, sky);
    }
    // Head and shoulders of the front-facing frame, four texels per texel.
    portrait.drawSprite(sheet, sf::IntRect(4, 2, 24, 24), 0.f, 6.f, 4.f, 4.f);

    Canvas badge(emblemSize, emblemSize);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
        {
            // The test uses pixel centres, so the rings are symmetric about 48. The rings run as
            // follows. Up to 41.5 is portrait, then dark gold, then gold shaded towards the upper
            // left, where dx + dy < -20. From 46.5 to 48 is ink, and the corners are left unset.
            const float dx = x + 0.5f - 48.f;
            const float dy = y + 0.5f - 48.f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r <= 41.5f)
                badge.set(x, y, portrait.get(x, y));
            else if (r <= 43.f)
                badge.set(x, y, goldDark);
            else if (r <= 46.5f)
                badge.set(x, y, (dx + dy < -20.f) ? shade(gold, 30) : gold);
            else if (r <= 48.f)
                badge.set(x, y, ink);
        }
    return badge;
}

Canvas splash()
{
    // 340 x 200 blocks enlarged by 10 give 3400 x 2000 texels.
    return splashBlocks().enlarged(splashBlock);
}

Canvas menu()
{
    Canvas panel(560, 480);
    // Each layer's radius shrinks by its inset (22, 18, 14), so the corner curves stay concentric.
    // This leaves a 4-texel ink rim and a 4-texel gold band.
    fillRounded(panel, 0, 22, ink);
    fillRounded(panel, 4, 18, gold);
    fillRounded(panel, 8, 14, parchment);
    const int centre = static_cast<int>(panel.getWidth()) / 2;

    title(panel, 34);
    caption(panel, "A WALK THROUGH THE HOUSE", centre, 136, 3, sf::Color(130, 92, 60));
    // The rules span x 60 to 249 and 310 to 499, leaving a gap about the centre, 280, for the
    // drop.
    panel.fillRect(60, 176, 190, 3, goldDark);
    panel.fillRect(310, 176, 190, 3, goldDark);
    waterDrop(panel, centre, 170);

    caption(panel, "PRESS ANY KEY", centre, 206, 5, sf::Color(200, 70, 56));
    caption(panel, "TO START", centre, 254, 5, sf::Color(200, 70, 56));

    // The keys on the left, what they do in one column to their right.
    constexpr int keys = 117;
    // Keys are 44 wide on a 48 pitch. The words start at 283, 26 texels past D's right edge at
    // 257. The 92-wide Esc key spans the A and S columns.
    constexpr int words = keys + 3 * 48 + 22;
    keyCap(panel, keys + 48, 306, 44, "W");
    keyCap(panel, keys, 354, 44, "A");
    keyCap(panel, keys + 48, 354, 44, "S");
    keyCap(panel, keys + 96, 354, 44, "D");
    BlockLetters::draw(panel, "TO WALK", words, 346, 4, ink);
    keyCap(panel, keys, 412, 92, "ESC");
    BlockLetters::draw(panel, "TO QUIT", words, 420, 4, ink);
    return panel;
}
} // namespace TitleArt
