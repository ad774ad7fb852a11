/*
 * Draws every game picture into canvases held in memory and saves each one under the root at its
 * relative path. When a preview path is given, the same canvases are composed into three check
 * images: the house as laid out at start, the title screen, and an enlarged sprite sheet. find
 * looks a canvas up by path, and place cuts a column out of a sheet and draws it with a layout
 * Placement, mirroring how the game draws sprites.
 */
#include "AssetWriters.hpp"

#include "Canvas.hpp"
#include "FigureArt.hpp"
#include "HouseArt.hpp"
#include "TitleArt.hpp"

#include "Layout.hpp"
#include "Numbering.hpp"

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
struct Picture
{
    std::string path; ///< below the root
    Canvas canvas;
};

// Taken from layout, so the saved character sheet and the previews use the same path.
const char* const characterPath = layout::character.path;

// The files are written in this order. Tool pictures are numbered from 1 to toolPictureCount.
std::vector<Picture> drawAll()
{
    std::vector<Picture> pictures;
    pictures.push_back({characterPath, FigureArt::characterSheet()});
    pictures.push_back({"src/Images/lista_balao2.png", FigureArt::balloonSheet(false)});
    pictures.push_back({"src/Images/lista_balao.png", FigureArt::balloonSheet(true)});
    pictures.push_back({"src/Images/shadow.png", FigureArt::shadow()});
    pictures.push_back({"src/Images/cenario/piso.png", HouseArt::floor()});
    pictures.push_back({"src/Images/cenario/divisa_paredes.png", HouseArt::walls()});
    pictures.push_back({"src/Images/cenario/estante_livros.png", HouseArt::bookshelf()});
    pictures.push_back({"src/Images/cenario/sofa.png", HouseArt::sofa()});
    pictures.push_back({"src/Images/cenario/chafariz.png", HouseArt::fountain()});
    pictures.push_back({"src/Images/cenario/planta.png", HouseArt::plant()});
    pictures.push_back({"src/Images/cenario/gnomo.png", HouseArt::gnome()});
    pictures.push_back({"src/Images/cenario/vaso.png", HouseArt::vase()});
    pictures.push_back({"src/Images/cenario/cozinha.png", HouseArt::kitchen()});
    pictures.push_back({"src/Images/cenario/cama.png", HouseArt::bed()});
    pictures.push_back({"src/Images/cenario/mesa.png", HouseArt::table()});
    pictures.push_back({"src/Images/cenario/pia.png", HouseArt::sink()});
    pictures.push_back({"src/Images/cenario/mangueira.png", HouseArt::hose()});
    pictures.push_back({"src/Images/cenario/banheira.png", HouseArt::bathtub()});
    pictures.push_back({"src/Images/cenario/aquario.png", HouseArt::aquarium()});
    pictures.push_back({"src/Images/cenario/geladeira.png", HouseArt::fridge()});
    for (int n = 1; n <= toolPictureCount; ++n)
        pictures.push_back({toolPicturePath(n), FigureArt::tool(n)});
    pictures.push_back({"src/Images/Menu/96x96.png", TitleArt::emblem()});
    pictures.push_back({"src/Images/Menu/splash.png", TitleArt::splash()});
    pictures.push_back({"src/Images/Menu/menu.png", TitleArt::menu()});
    return pictures;
}

// A linear search that returns the first match. A path that was never drawn throws
// std::logic_error.
const Canvas& find(const std::vector<Picture>& pictures, const std::string& path)
{
    for (const Picture& picture : pictures)
        if (picture.path == path)
            return picture.canvas;
    throw std::logic_error("no picture " + path);
}

sf::IntRect whole(const Canvas& canvas)
{
    return sf::IntRect(0, 0, static_cast<int>(canvas.getWidth()), static_cast<int>(canvas.getHeight()));
}

void place(Canvas& target, const Canvas& source, const Placement& placement, int column = 0, int columns = 1)
{
    // Uses integer division: a sheet 100 texels wide split into 5 columns gives 20 texels each,
    // with column k starting at k * 20.
    const int width = static_cast<int>(source.getWidth()) / columns;
    target.drawSprite(source, sf::IntRect(column * width, 0, width, static_cast<int>(source.getHeight())),
                      placement.x, placement.y, placement.scaleX, placement.scaleY);
}

void place(Canvas& target, const std::vector<Picture>& pictures, const PlacedPicture& picture, int column = 0,
           int columns = 1)
{
    place(target, find(pictures, picture.path), picture.placement, column, columns);
}

/// The whole house as the game lays it out at start, the floor at (0, 0).
Canvas housePreview(const std::vector<Picture>& pictures)
{
    // Black shows wherever the floor does not reach. Draw order matters: floor, furniture,
    // character, balloons and tools are drawn first, and the walls last so they overlap
    // everything.
    Canvas preview(HouseArt::houseWidth, HouseArt::houseHeight, sf::Color::Black);
    place(preview, pictures, layout::floor);
    for (const PlacedPicture* piece : layout::furniture)
        place(preview, pictures, *piece);
    const Canvas& character = find(pictures, characterPath);
    const Placement& stand = layout::character.placement;
    // The top-left frame of a sheet split into 8 columns and 4 rows.
    preview.drawSprite(character, sf::IntRect(0, 0, static_cast<int>(character.getWidth() / 8), static_cast<int>(character.getHeight() / 4)),
                       stand.x, stand.y, stand.scaleX, stand.scaleY);
    // Balloon 1 (the fountain's) open, the others closed.
    for (int k = 0; k < 5; ++k)
        place(preview, pictures, layout::balloons[k], k == 1 ? 4 : 0, 5);
    // toolsInPlay holds zero-based indices, while tool pictures are numbered from 1, hence the +
    // 1.
    for (int slot = 0; slot < toolSlotCount; ++slot)
        place(preview, find(pictures, toolPicturePath(toolsInPlay[slot] + 1)), layout::tools[slot]);
    place(preview, pictures, layout::walls);
    return preview;
}

Canvas titlePreview(const std::vector<Picture>& pictures)
{
    Canvas preview(1240, 720, sf::Color::White);
    for (const PlacedPicture* picture : layout::titlePictures)
        place(preview, pictures, *picture);
    return preview;
}

/// Every small picture enlarged on one sheet, to judge the pixel art up close.
Canvas spritesPreview(const std::vector<Picture>& pictures)
{
    Canvas preview(1400, 900, sf::Color(210, 214, 200));
    // The whole character sheet, at three times its size.
    preview.drawSprite(find(pictures, characterPath), whole(find(pictures, characterPath)), 10.f, 10.f, 3.f, 3.f);
    const Canvas& drops = find(pictures, "src/Images/lista_balao2.png");
    const Canvas& waves = find(pictures, "src/Images/lista_balao.png");
    preview.drawSprite(drops, whole(drops), 800.f, 10.f, 5.f, 5.f);
    preview.drawSprite(waves, whole(waves), 800.f, 120.f, 5.f, 5.f);
    // The negative scale flips the balloon upside down, so it extends upward from y = 330.
    preview.drawSprite(waves, whole(waves), 800.f, 330.f, 5.f, -5.f);
    for (int n = 1; n <= toolPictureCount; ++n)
    {
        const Canvas& tool = find(pictures, toolPicturePath(n));
        // Tools are laid out in one row, 90 pixels apart.
        preview.drawSprite(tool, whole(tool), 10.f + static_cast<float>((n - 1) * 90), 420.f, 5.f, 5.f);
    }
    float x = 10.f;
    for (const PlacedPicture* piece : layout::furniture)
    {
        const Canvas& source = find(pictures, piece->path);
        // Furniture is drawn at half its in-game scale. x advances by the scaled width plus a 12
        // pixel gap. The piece that crosses 1300 is still drawn, and later pieces are skipped.
        const float factor = piece->placement.scaleX / 2.f;
        preview.drawSprite(source, whole(source), x, 530.f, factor, piece->placement.scaleY / 2.f);
        x += static_cast<float>(source.getWidth()) * factor + 12.f;
        if (x > 1300.f)
            break;
    }
    const Canvas& shadow = find(pictures, "src/Images/shadow.png");
    preview.drawSprite(shadow, whole(shadow), 1200.f, 420.f, 4.f, 4.f);
    return preview;
}

void save(const Canvas& canvas, const std::string& path)
{
    // A failed save is only reported on std::cerr, and the remaining pictures are still written.
    if (!canvas.save(path))
        std::cerr << "velmora_assets: could not write " << path << '\n';
}
} // namespace

void writePictures(const std::string& root, const std::string& previewPath)
{
    const std::vector<Picture> pictures = drawAll();
    for (const Picture& picture : pictures)
        save(picture.canvas, (std::filesystem::path(root) / picture.path).string());
    // An empty preview path means only the game files are written.
    if (previewPath.empty())
        return;

    // Beside the house: "<name>-title.png" and "<name>-sprites.png".
    const std::filesystem::path house(previewPath);
    // For "out/house.png", stem is "out/house", giving "out/house-title.png" and
    // "out/house-sprites.png".
    const std::filesystem::path stem = house.parent_path() / house.stem();
    save(housePreview(pictures), previewPath);
    save(titlePreview(pictures), stem.string() + "-title.png");
    save(spritesPreview(pictures), stem.string() + "-sprites.png");
}
