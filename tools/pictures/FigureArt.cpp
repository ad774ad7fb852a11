/*
 * Draws the character, balloon, shadow and tool pictures with Canvas primitives. Each character or
 * balloon frame is painted back to front on its own transparent canvas, ringed with ink by
 * outlineShapes, and pasted into a sheet sized from Layout. The right-facing row is the
 * left-facing frame mirrored. Tools come from a table of drawer functions indexed by tool number
 * and are outlined the same way.
 */
#include "FigureArt.hpp"

#include "Layout.hpp"
#include "Numbering.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

namespace
{
const sf::Color outline(36, 28, 34);
const sf::Color skin(242, 200, 160);
const sf::Color skinShade(212, 160, 124);
const sf::Color hair(122, 72, 40);
const sf::Color hairLight(158, 98, 56);
const sf::Color shirt(46, 150, 172);
const sf::Color shirtShade(32, 112, 136);
const sf::Color pants(54, 62, 108);
const sf::Color pantsShade(38, 44, 80);
const sf::Color shoes(76, 46, 34);
const sf::Color eyes(30, 30, 44);

// Stride of each column of the walking cycle: the feet are furthest apart on 2 and 6.
constexpr std::array<int, 8> stride{0, 1, 2, 1, 0, -1, -2, -1};

// Only three facings are drawn; characterSheet makes the right-facing frames by mirroring the left
// ones.
enum Facing
{
    facingDown,
    facingUp,
    facingLeft
};

// A leg runs from row 24 to its shoe, and lift raises the shoe while shortening the trouser by the
// same amount: lift 0 puts trousers on rows 24 to 28 and the shoe on 29 and 30, while lift 2
// leaves trousers on 24 to 26 and the shoe on 27 and 28.
void drawFrontLeg(Canvas& frame, int left, int lift)
{
    const int foot = 30 - lift;
    frame.fillRect(left, 24, 4, foot - 25, pants);
    frame.fillRect(left + 3, 24, 1, foot - 25, pantsShade);
    frame.fillRect(left, foot - 1, 4, 2, shoes);
}

void drawFrontOrBack(Canvas& frame, int column, bool front)
{
    const int s = stride[static_cast<std::size_t>(column)];
    // Where the stride is zero (columns 0 and 4) the body and head are drawn one texel higher.
    const int bob = s == 0 ? -1 : 0;

    // A positive stride lifts the left leg and a negative one the right, by its size; the strip on
    // row 24 joins the two legs.
    drawFrontLeg(frame, 11, std::max(0, s));
    drawFrontLeg(frame, 17, std::max(0, -s));
    frame.fillRect(11, 24, 10, 1, pants);

    // Arms swing against the legs.
    const int swing = (s + (s > 0 ? 1 : s < 0 ? -1 : 0)) / 2;
    // swing halves the stride, rounding away from zero, so strides 1 and 2 give 1 and strides -1
    // and -2 give -1. The left arm rises by swing while the right arm drops.
    frame.fillRect(9, 16 + bob - swing, 2, 3, shirtShade);
    frame.fillRect(9, 19 + bob - swing, 2, 2, skin);
    frame.fillRect(21, 16 + bob + swing, 2, 3, shirtShade);
    frame.fillRect(21, 19 + bob + swing, 2, 2, skin);

    frame.fillRect(11, 16 + bob, 10, 8, shirt);
    frame.fillRect(11, 23 + bob, 10, 1, shirtShade);
    frame.fillRect(15, 24 + bob, 2, 1, sf::Color(200, 170, 60)); // belt buckle

    frame.fillEllipse(16.f, 10.5f + bob, 6.6f, 6.4f, hair);
    if (front)
    {
        // The face is set rather than blended over the hair ellipse, leaving a rim of hair; the
        // fringe and side locks are then drawn back over it.
        for (int y = 8; y <= 16; ++y)
            for (int x = 10; x <= 21; ++x)
            {
                const float dx = (x + 0.5f - 16.f) / 5.4f;
                const float dy = (y + 0.5f - 11.5f) / 4.9f;
                if (dx * dx + dy * dy <= 1.f)
                    frame.set(x, y + bob, skin);
            }
        frame.fillRect(11, 8 + bob, 10, 1, hair); // fringe
        frame.set(12, 9 + bob, hair);
        frame.set(19, 9 + bob, hair);
        frame.fillRect(13, 11 + bob, 1, 2, eyes);
        frame.fillRect(18, 11 + bob, 1, 2, eyes);
        frame.set(12, 13 + bob, sf::Color(240, 160, 150));
        frame.set(19, 13 + bob, sf::Color(240, 160, 150));
        frame.fillRect(15, 14 + bob, 2, 1, skinShade);
    }
    else
    {
        // From behind, the hair ellipse stays whole; only a highlight and a strip of neck below it
        // are added.
        frame.fillRect(12, 6 + bob, 8, 1, hairLight);
        frame.fillRect(14, 16 + bob, 4, 1, skinShade); // the neck shows under the hair
    }
    frame.fillRect(13, 5 + bob, 3, 1, hairLight);
}

// Drawn far to near, so each later part hides the earlier: far leg, far arm, body, near leg, head,
// then the near arm over the body.
void drawSide(Canvas& frame, int column)
{
    const int s = stride[static_cast<std::size_t>(column)];
    const int bob = s == 0 ? -1 : 0;

    // Far leg first, in shade; the character faces left, so forward is -x.
    auto leg = [&frame](int left, sf::Color cloth)
    {
        frame.fillRect(left, 24, 3, 5, cloth);
        frame.fillRect(left - 1, 29, 4, 2, shoes);
    };
    // The legs move opposite ways by the stride: at s = 2 the far leg is at x 17 and the near one
    // at x 13.
    leg(15 + s, pantsShade);
    frame.fillRect(16 - 3, 16 + bob, 3, 6, shirtShade); // far arm, mostly hidden
    frame.fillRect(13, 16 + bob, 7, 8, shirt);
    frame.fillRect(13, 23 + bob, 7, 1, shirtShade);
    leg(15 - s, pants);
    frame.fillRect(13, 24, 6, 1, pants);

    frame.fillEllipse(16.f, 10.5f + bob, 6.2f, 6.4f, hair);
    // The face is centred at x 14, two texels left of the hair, so hair shows on the right as the
    // back of the head.
    for (int y = 8; y <= 16; ++y)
        for (int x = 9; x <= 17; ++x)
        {
            const float dx = (x + 0.5f - 14.f) / 4.6f;
            const float dy = (y + 0.5f - 11.5f) / 4.8f;
            if (dx * dx + dy * dy <= 1.f)
                frame.set(x, y + bob, skin);
        }
    frame.fillRect(10, 8 + bob, 6, 1, hair);
    frame.set(9, 12 + bob, skin); // nose
    frame.fillRect(11, 11 + bob, 1, 2, eyes);
    frame.set(17, 12 + bob, skinShade); // ear
    frame.fillRect(15, 5 + bob, 4, 1, hairLight);

    // Near arm swings against the near leg.
    const int swing = s;
    frame.fillRect(16 + swing, 16 + bob, 3, 4, shirtShade);
    frame.fillRect(16 + swing, 20 + bob, 3, 2, skin);
}

// Outlining happens per frame before pasting, so the ink ring stays inside the figure's own cell.
Canvas characterFrame(Facing facing, int column)
{
    Canvas frame(FigureArt::frameSize, FigureArt::frameSize);
    if (facing == facingLeft)
        drawSide(frame, column);
    else
        drawFrontOrBack(frame, column, facing == facingDown);
    frame.outlineShapes(outline);
    return frame;
}

const sf::Color balloonInk(40, 52, 74);
const sf::Color balloonFill(252, 252, 255);
const sf::Color balloonShade(206, 218, 236);
const sf::Color water(64, 146, 226);
const sf::Color waterLight(150, 206, 246);

void drawBalloonFrame(Canvas& frame, int column, bool flipSafe)
{
    // Column 0's radius is never used, because the function returns before drawing.
    constexpr std::array<float, 5> radius{0.f, 3.2f, 5.0f, 6.4f, 7.3f};
    const float r = radius[static_cast<std::size_t>(column)];
    const float cx = 12.f;
    const float cy = 8.5f;

    // Closed, the balloon is not there at all: the game shows column 0 beside every water object.
    if (column == 0)
        return;
    frame.fillEllipse(3.5f, 17.f, 1.4f, 1.4f, balloonFill);
    frame.fillEllipse(6.5f, 14.2f, 1.9f, 1.9f, balloonFill);
    // A lighter ellipse shifted 0.6 up and left and 0.8 smaller over the shade leaves a shaded rim
    // on the lower right.
    frame.fillEllipse(cx, cy, r * 1.06f, r, balloonShade);
    frame.fillEllipse(cx - 0.6f, cy - 0.6f, r * 1.06f - 0.8f, r - 0.8f, balloonFill);
    if (column >= 2)
    {
        // The water grows with the balloon.
        const float w = r - 1.8f - (column == 2 ? 1.0f : 0.f);
        if (flipSafe)
        {
            frame.fillEllipse(cx, cy, w * 1.06f, w, water);
            frame.fillRect(static_cast<int>(cx - w + 1), static_cast<int>(cy) - 1, static_cast<int>(2 * w) - 1, 1,
                           waterLight);
            // This band on the row below the centre mirrors the one above it, so the water reads
            // the same flipped.
            if (column >= 3)
                frame.fillRect(static_cast<int>(cx - w + 2), static_cast<int>(cy) + 1, static_cast<int>(2 * w) - 3, 1,
                               waterLight);
        }
        else
        {
            // A drop: round below, pointed on top.
            const float dropR = w * 0.7f;
            const float dropY = cy + w * 0.25f;
            frame.fillEllipse(cx, dropY, dropR, dropR, water);
            // Rows stacked above the round part narrow toward a point: with dropR 3.22 (column 3),
            // k runs from 1 to 4 and the half-width falls from about 2.55 to 0.55.
            for (int k = 1; k <= static_cast<int>(dropR * 1.4f); ++k)
            {
                const float half = dropR * (1.f - static_cast<float>(k) / (dropR * 1.5f));
                frame.fillRect(static_cast<int>(std::lround(cx - half)), static_cast<int>(dropY - dropR * 0.5f) - k,
                               static_cast<int>(std::lround(2.f * half)), 1, water);
            }
            frame.fillRect(static_cast<int>(cx - dropR * 0.5f), static_cast<int>(dropY), 1, 2, waterLight);
        }
    }
    // One outline over the whole frame rings the bubbles and the balloon as a single silhouette.
    frame.outlineShapes(balloonInk);
}

Canvas toolCanvas()
{
    return Canvas(FigureArt::toolSize, FigureArt::toolSize);
}

// A second line one texel to the right makes the stroke two texels wide.
void thick(Canvas& canvas, int x0, int y0, int x1, int y1, sf::Color colour)
{
    canvas.line(x0, y0, x1, y1, colour);
    canvas.line(x0 + 1, y0, x1 + 1, y1, colour);
}

const sf::Color handleWood(170, 110, 60);
const sf::Color handleWoodDark(130, 80, 44);
const sf::Color steel(176, 184, 196);
const sf::Color steelLight(226, 232, 240);
const sf::Color steelDark(110, 118, 132);
const sf::Color toolInk(30, 28, 36);

// The tools in play stand upright in columns narrowLeft to narrowLeft + 4 (one more on
// each side with the outline): carried at scale 2, 15 pixels apart, they keep apart.
constexpr int narrowLeft = 5;
// Column 7 is the single centre column that the upright shafts and handles use.
constexpr int narrowMiddle = narrowLeft + 2;

// The head and handle stay within columns 5 to 9, the width the upright tools share.
Canvas hammer()
{
    Canvas c = toolCanvas();
    // Head on top: the flat face on the left, the claw drooping on the right.
    c.fillRect(narrowLeft, 1, 5, 2, steel);
    c.fillRect(narrowLeft + 1, 1, 4, 1, steelLight);
    c.fillRect(narrowLeft, 1, 1, 3, steelDark);
    c.set(narrowLeft + 1, 3, steel);
    c.fillRect(narrowLeft + 4, 3, 1, 2, steel);
    c.set(narrowLeft + 4, 4, steelDark);
    c.fillRect(narrowMiddle, 3, 1, 12, handleWood);
    c.fillRect(narrowMiddle, 11, 1, 4, handleWoodDark);
    return c;
}

Canvas pliers()
{
    Canvas c = toolCanvas();
    const sf::Color grip(210, 50, 50);
    thick(c, 2, 10, 7, 8, grip);
    thick(c, 5, 13, 8, 8, grip);
    c.fillRect(8, 6, 3, 3, steelDark);
    thick(c, 10, 6, 13, 2, steel);
    thick(c, 10, 8, 14, 5, steel);
    c.set(9, 7, steelLight);
    return c;
}

Canvas wrench()
{
    Canvas c = toolCanvas();
    // Open jaw on top, a ring at the bottom, a slim shaft between.
    c.fillRect(narrowLeft, 1, 2, 2, steel);
    c.fillRect(narrowLeft + 3, 1, 2, 2, steel);
    c.fillRect(narrowLeft, 3, 5, 1, steel);
    c.fillRect(narrowLeft + 1, 4, 3, 1, steel);
    c.set(narrowLeft, 1, steelLight);
    c.fillRect(narrowMiddle, 5, 1, 6, steel);
    c.fillRect(narrowMiddle, 6, 1, 3, steelLight);
    c.fillRect(narrowLeft + 1, 11, 3, 1, steel);
    c.fillRect(narrowLeft, 12, 2, 2, steel);
    c.fillRect(narrowLeft + 3, 12, 2, 2, steel);
    c.fillRect(narrowLeft + 1, 14, 3, 1, steelDark);
    c.set(narrowLeft, 12, steelLight);
    return c;
}

Canvas saw()
{
    Canvas c = toolCanvas();
    // A blade tapering from the handle, teeth along its lower edge.
    for (int x = 5; x <= 14; ++x)
    {
        // The blade's top drops one row every three columns from row 4, its lower edge stays at
        // row 9, and teeth darken the even columns of row 10.
        const int top = 4 + (x - 5) / 3;
        c.fillRect(x, top, 1, 10 - top, steel);
        if (x % 2 == 0)
            c.set(x, 10, steelDark);
    }
    c.line(5, 4, 14, 7, steelLight);
    c.fillRect(1, 4, 4, 7, handleWood);
    // The grip hole is erased after the handle is filled, leaving it transparent for the outline
    // to ring.
    c.eraseRect(2, 6, 2, 3);
    return c;
}

Canvas paintbrush()
{
    Canvas c = toolCanvas();
    thick(c, 1, 14, 7, 8, handleWood);
    thick(c, 7, 7, 9, 5, steel);
    const sf::Color paint(60, 110, 220);
    c.fillRect(9, 2, 3, 4, sf::Color(236, 220, 170));
    thick(c, 10, 3, 12, 1, sf::Color(236, 220, 170));
    c.fillRect(11, 1, 3, 2, paint);
    c.fillRect(12, 3, 2, 2, paint);
    return c;
}

Canvas axe()
{
    Canvas c = toolCanvas();
    thick(c, 3, 14, 10, 3, handleWood);
    c.line(3, 15, 10, 4, handleWoodDark);
    // Wedge-shaped head with a bright edge.
    c.fillRect(8, 2, 4, 4, steel);
    c.fillRect(11, 1, 2, 6, steel);
    c.fillRect(13, 0, 1, 8, steelLight);
    c.fillRect(7, 3, 1, 2, steelDark);
    return c;
}

Canvas rake()
{
    Canvas c = toolCanvas();
    c.fillRect(7, 5, 2, 11, handleWood);
    c.fillRect(8, 5, 1, 11, handleWoodDark);
    // Head across the handle, tines pointing away from it.
    c.fillRect(1, 4, 14, 2, steelDark);
    for (int x = 1; x <= 13; x += 3)
        c.fillRect(x, 1, 1, 3, steel);
    c.fillRect(14, 1, 1, 3, steel);
    return c;
}

Canvas screwdriver()
{
    Canvas c = toolCanvas();
    const sf::Color grip(236, 190, 40);
    const sf::Color gripDark(196, 140, 20);
    // Tip up, a thin shaft, the grip below with its grooves.
    c.set(narrowMiddle, 1, steelDark);
    c.fillRect(narrowMiddle, 2, 1, 7, steel);
    c.fillRect(narrowMiddle, 3, 1, 3, steelLight);
    c.fillRect(narrowMiddle - 1, 9, 3, 1, steelDark);
    c.fillRect(narrowLeft, 10, 5, 4, grip);
    c.fillRect(narrowLeft + 1, 14, 3, 1, gripDark);
    c.fillRect(narrowLeft + 1, 11, 1, 3, gripDark);
    c.fillRect(narrowLeft + 3, 11, 1, 3, gripDark);
    c.fillRect(narrowLeft, 10, 1, 4, sf::Color(250, 222, 110));
    return c;
}

Canvas shovel()
{
    Canvas c = toolCanvas();
    // T grip, shaft, then a pointed blade.
    c.fillRect(narrowLeft, 1, 5, 1, handleWoodDark);
    c.fillRect(narrowMiddle, 2, 1, 6, handleWood);
    c.fillRect(narrowMiddle - 1, 8, 3, 1, steelDark);
    c.fillRect(narrowLeft, 9, 5, 4, steel);
    c.fillRect(narrowLeft + 1, 13, 3, 1, steel);
    c.set(narrowMiddle, 14, steel);
    c.fillRect(narrowLeft + 1, 9, 1, 4, steelLight);
    c.fillRect(narrowLeft + 4, 9, 1, 4, steelDark);
    return c;
}

Canvas tapeMeasure()
{
    Canvas c = toolCanvas();
    const sf::Color body(240, 200, 40);
    // A round body with a dark hub; the tape along the bottom gets a tick on every second column.
    c.fillEllipse(6.5f, 7.5f, 5.5f, 5.5f, body);
    c.fillEllipse(6.5f, 7.5f, 2.2f, 2.2f, sf::Color(60, 60, 66));
    c.fillRect(6, 12, 9, 2, sf::Color(250, 236, 150));
    for (int x = 7; x < 15; x += 2)
        c.set(x, 12, sf::Color(60, 60, 66));
    c.fillRect(14, 11, 1, 3, steelDark);
    return c;
}

Canvas flashlight()
{
    Canvas c = toolCanvas();
    const sf::Color body(200, 40, 50);
    // Lit lens on top, the head around it, the barrel below with its switch.
    c.fillRect(narrowMiddle - 1, 1, 3, 1, sf::Color(255, 240, 150));
    c.fillRect(narrowLeft, 2, 5, 2, steel);
    c.fillRect(narrowLeft, 2, 5, 1, steelLight);
    c.fillRect(narrowLeft + 1, 4, 3, 1, steelDark);
    c.fillRect(narrowMiddle - 1, 5, 3, 9, body);
    c.fillRect(narrowMiddle - 1, 5, 1, 9, sf::Color(236, 96, 96));
    c.fillRect(narrowMiddle + 1, 5, 1, 9, sf::Color(140, 24, 34));
    c.set(narrowMiddle, 7, toolInk);
    c.fillRect(narrowMiddle - 1, 14, 3, 1, steelDark);
    return c;
}
} // namespace

namespace FigureArt
{
Canvas characterSheet()
{
    const SheetGrid& grid = Layout::characterSheet;
    // Each column is one step of the stride table, and every facing for that step is pasted into
    // the same column.
    Canvas sheet(frameSize * static_cast<unsigned int>(grid.columns), frameSize * static_cast<unsigned int>(grid.rows));
    const auto row = [](int sheetRow) { return sheetRow * static_cast<int>(frameSize); };
    for (int column = 0; column < grid.columns; ++column)
    {
        const int x = column * static_cast<int>(frameSize);
        // The left frame is kept so it can be pasted both as is and mirrored for the right-facing
        // row.
        const Canvas left = characterFrame(facingLeft, column);
        sheet.paste(characterFrame(facingDown, column), x, row(RowDown));
        sheet.paste(characterFrame(facingUp, column), x, row(RowUp));
        sheet.paste(left, x, row(RowLeft));
        sheet.paste(left.mirrored(), x, row(RowRight));
    }
    return sheet;
}

Canvas balloonSheet(bool flipSafe)
{
    const int columns = Layout::balloonSheet.columns;
    // Each frame is drawn on its own canvas and then pasted, so its outline stays within its cell.
    Canvas sheet(balloonSize * static_cast<unsigned int>(columns), balloonSize);
    for (int column = 0; column < columns; ++column)
    {
        Canvas frame(balloonSize, balloonSize);
        drawBalloonFrame(frame, column, flipSafe);
        sheet.paste(frame, column * static_cast<int>(balloonSize), 0);
    }
    return sheet;
}

Canvas shadow()
{
    Canvas canvas(32, 12);
    // Where the ellipses overlap, blend stacks the alpha, so the centre is darker: 60 over 60
    // gives about 106.
    canvas.fillEllipse(16.f, 6.f, 15.f, 5.5f, sf::Color(0, 0, 0, 60));
    canvas.fillEllipse(16.f, 6.f, 10.f, 3.5f, sf::Color(0, 0, 0, 60));
    return canvas;
}

Canvas tool(int number)
{
    using Drawer = Canvas (*)();
    static const Drawer drawers[] = {hammer, pliers,      wrench, saw,         paintbrush, axe,
                                     rake,   screwdriver, shovel, tapeMeasure, flashlight};
    // number is 1-based into the eleven drawers, and the ink rim is added after drawing so every
    // tool gets the same one.
    Canvas canvas = drawers[number - 1]();
    canvas.outlineShapes(toolInk);
    return canvas;
}
} // namespace FigureArt
