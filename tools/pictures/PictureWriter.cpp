/*
 * Draws the whole list once, saves each picture under root, and then, only if a preview path is
 * given, renders the three previews from that same list.
 */
#include "PictureWriter.hpp"

#include "PictureList.hpp"
#include "Previews.hpp"

#include <filesystem>

namespace PictureWriter
{
void write(const std::string& root, const std::string& previewPath)
{
    const PictureList pictures;
    for (const PictureList::Picture& picture : pictures.all())
        picture.canvas.save((std::filesystem::path(root) / picture.path).string());
    if (previewPath.empty())
        return;

    const std::filesystem::path house(previewPath);
    // For "out/house.png" the stem is "out/house", so the other previews go to
    // "out/house-title.png" and "out/house-sprites.png".
    const std::filesystem::path stem = house.parent_path() / house.stem();
    Previews::house(pictures).save(previewPath);
    Previews::title(pictures).save(stem.string() + "-title.png");
    Previews::sprites(pictures).save(stem.string() + "-sprites.png");
}
} // namespace PictureWriter
