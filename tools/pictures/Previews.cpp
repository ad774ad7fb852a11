/*
 * Composes preview images from a finished PictureList: the house as Layout arranges it, the title
 * screen, and a sheet of all sprites. Every picture is fetched by path through find, so a path
 * missing from the list throws. The place helpers cut one column out of a sprite sheet and draw it
 * at a Placement's position and scale.
 */
#include "Previews.hpp"

#include "HouseArt.hpp"

#include "Layout.hpp"
#include "Numbering.hpp"

#include <iterator>

namespace
{
sf::IntRect whole(const Canvas& canvas)
{
    return sf::IntRect(0, 0, static_cast<int>(canvas.getWidth()), static_cast<int>(canvas.getHeight()));
}

void place(Canvas& target, const Canvas& source, const Placement& placement, int column = 0, int columns = 1)
{
    // Splits the source width evenly by columns, dropping any remainder, and draws the chosen
    // column at full height. A 40-wide sheet with 4 columns gives frames 10 wide, with column 3
    // starting at x 30.
    const int width = static_cast<int>(source.getWidth()) / columns;
    target.drawSprite(source, sf::IntRect(column * width, 0, width, static_cast<int>(source.getHeight())),
                      placement.x, placement.y, placement.scaleX, placement.scaleY);
}

void place(Canvas& target, const PictureList& pictures, const PlacedPicture& picture, int column = 0,
           int columns = 1)
{
    place(target, pictures.find(picture.path), picture.placement, column, columns);
}
} // namespace

namespace Previews
{
Canvas house(const PictureList& pictures)
{
    // Drawn back to front: floor, furniture, the character's top-left frame, balloons and tools.
    // The walls come last so they cover anything overlapping them.
    Canvas preview(HouseArt::houseWidth, HouseArt::houseHeight, sf::Color::Black);
    place(preview, pictures, Layout::floor);
    for (const PlacedPicture* piece : Layout::furniture)
        place(preview, pictures, *piece);
    const Canvas& character = pictures.find(Layout::character.path);
    const Placement& stand = Layout::character.placement;
    preview.drawSprite(character,
                       sf::IntRect(0, 0, static_cast<int>(character.getWidth()) / Layout::characterSheet.columns,
                                   static_cast<int>(character.getHeight()) / Layout::characterSheet.rows),
                       stand.x, stand.y, stand.scaleX, stand.scaleY);
    // Balloon 1 (the fountain's) open, the others closed.
    const int columns = Layout::balloonSheet.columns;
    for (int k = 0; k < static_cast<int>(std::size(Layout::balloons)); ++k)
        place(preview, pictures, Layout::balloons[k], k == 1 ? columns - 1 : 0, columns);
    for (int slot = 0; slot < toolSlotCount; ++slot)
        place(preview, pictures.find(toolPicturePath(toolsInPlay[slot] + 1)), Layout::tools[slot]);
    place(preview, pictures, Layout::walls);
    return preview;
}

Canvas title(const PictureList& pictures)
{
    Canvas preview(Layout::windowWidth, Layout::windowHeight, sf::Color::White);
    for (const PlacedPicture* picture : Layout::titlePictures)
        place(preview, pictures, *picture);
    return preview;
}

Canvas sprites(const PictureList& pictures)
{
    // A fixed 1400 by 900 sheet. It shows the whole character sheet at 3x, the balloon sheets at
    // 5x with the waves drawn a second time at scaleY -5, tools in a row 90 apart, and the shadow
    // at 4x.
    Canvas preview(1400, 900, sf::Color(210, 214, 200));
    preview.drawSprite(pictures.find(Layout::character.path), whole(pictures.find(Layout::character.path)), 10.f, 10.f, 3.f, 3.f);
    const Canvas& drops = pictures.find(Layout::balloons[0].path);
    const Canvas& waves = pictures.find(Layout::balloons[2].path);
    preview.drawSprite(drops, whole(drops), 800.f, 10.f, 5.f, 5.f);
    preview.drawSprite(waves, whole(waves), 800.f, 120.f, 5.f, 5.f);
    preview.drawSprite(waves, whole(waves), 800.f, 330.f, 5.f, -5.f);
    for (int n = 1; n <= toolPictureCount; ++n)
    {
        const Canvas& tool = pictures.find(toolPicturePath(n));
        preview.drawSprite(tool, whole(tool), 10.f + static_cast<float>((n - 1) * 90), 420.f, 5.f, 5.f);
    }
    float x = 10.f;
    for (const PlacedPicture* piece : Layout::furniture)
    {
        const Canvas& source = pictures.find(piece->path);
        // Furniture is drawn at half its game scale, left to right with 12-pixel gaps. The loop
        // stops once x passes 1300, so any later pieces are left out.
        const float factor = piece->placement.scaleX / 2.f;
        preview.drawSprite(source, whole(source), x, 530.f, factor, piece->placement.scaleY / 2.f);
        x += static_cast<float>(source.getWidth()) * factor + 12.f;
        if (x > 1300.f)
            break;
    }
    const Canvas& shadow = pictures.find(Layout::shadowPath);
    preview.drawSprite(shadow, whole(shadow), 1200.f, 420.f, 4.f, 4.f);
    return preview;
}
} // namespace Previews
